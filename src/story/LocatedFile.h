#pragma once

#include "base/FileStamp.h"

#include <QString>

namespace tolve {

// A file a page named, as it was found: where, and with which stamp. A page
// kept from an earlier showing is shown again only while every file it
// named is found again where and as it was then, missing ones included.
struct LocatedFile final {
    QString path;
    FileStamp stamp;

    bool operator==(const LocatedFile&) const = default;
};

} // namespace tolve

#pragma once

#include "base/FileStamp.h"
#include "story/LocatedFile.h"

#include <QHash>
#include <QString>

namespace tolve {

// What the page drawn last was read from: the story as it was then, and
// every file the page named, by its argument, as it was found. Whoever
// follows the story for its author looks at these to see the page change.
struct PageSources final {
    FileStamp story;
    QHash<QString, LocatedFile> files;
};

} // namespace tolve

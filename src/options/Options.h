#pragma once

#include "base/Settings.h"

#include <QString>

namespace tolve {

// What the options dialog shows and changes: the settings the file keeps,
// and the folder the story open dialogs start in, which the file never
// keeps, so that each run starts it empty.
struct Options final {
    Settings settings;
    QString dataFolder;

    bool operator==(const Options&) const = default;
};

} // namespace tolve

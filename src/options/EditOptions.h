#pragma once

#include "options/Options.h"

#include <optional>

class QString;
class QWidget;

namespace tolve {

class FileCaches;
class Screen;

// The options dialog (form fmOption), shown modally next to owner (the
// menu) on the options shown; on OK it saves the new settings to iniPath
// (saying so when that fails) and returns the new options, and nothing when
// cancelled.
// Sizes and font families come from screen; files are the caches of the
// owner's run, when it has them.
std::optional<Options> editOptions(QWidget& owner, const Options& shown, const QString& iniPath,
    const Screen& screen, FileCaches* files = nullptr);

} // namespace tolve

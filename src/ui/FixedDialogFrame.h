#pragma once

#include <Qt>

namespace tolve {

// The frame of a dialog whose size is its own: a title bar and a close box,
// nothing to minimise, maximise or resize it with. Without the customize
// hint the window manager would add the buttons it likes.
inline constexpr Qt::WindowFlags FixedDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace tolve

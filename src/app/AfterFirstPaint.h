#pragma once

#include <functional>

class QWidget;

namespace tolve {

// Runs action once, from the event loop, after widget has first been
// painted, or a second after this call if it has not been painted by then,
// while the widget still exists: for what a window needs soon, but not
// before its first pixels are on their way to the screen.
void afterFirstPaint(QWidget& widget, std::function<void()> action);

} // namespace tolve

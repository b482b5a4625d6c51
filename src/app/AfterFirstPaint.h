#pragma once

#include <functional>

class QWidget;

namespace tolve {

// Runs action once, from the event loop, after widget has first been
// painted, while the widget's window still exists: for what a window needs
// soon, but not before its first pixels are on their way to the screen.
// A widget never painted never runs it.
void afterFirstPaint(QWidget& widget, std::function<void()> action);

} // namespace tolve

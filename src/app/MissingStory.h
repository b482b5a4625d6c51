#pragma once

class QWidget;

namespace tolve {

// The beep and the message box that a story file is not there; owner is
// none while no window of the viewer is open.
void reportMissingStory(QWidget* owner);

} // namespace tolve

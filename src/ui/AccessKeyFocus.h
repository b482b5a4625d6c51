#pragma once

class QAbstractButton;

namespace tolve {

// An access key (Alt+letter) moves the focus to its button before the
// button acts, as on the desktop the forms come from: Qt only clicks it, so
// after the dialog the button opened closes, Enter would press the default
// button instead of the one just used.
void focusOnAccessKey(QAbstractButton& button);

} // namespace tolve

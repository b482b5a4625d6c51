#pragma once

#include <QString>

class QWidget;

namespace tolve {

// The buttons a message box offers, in the order they stand.
enum class MessageButtons {
    Ok,
    OkCancel,
    YesNoCancel,
    YesNo,
};

enum class MessageIcon {
    None,
    Critical,
    Question,
    Exclamation,
    Information,
};

struct MessageStyle final {
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The second button, not the first, is pressed by Enter.
    bool secondIsDefault = false;
};

// The button a message box was left with.
enum class MessageAnswer {
    Ok,
    Cancel,
    Yes,
    No,
};

// Shows a modal message box and returns the button pressed. Closing it
// without a button gives Cancel, or No where there is no Cancel button, or
// OK for a box with OK alone.
MessageAnswer showMessageBox(QWidget* owner, const QString& text, MessageStyle style, const QString& caption);

// The program's title, the caption of its message boxes.
inline QString programTitle()
{
    return QStringLiteral("TOLVE");
}

} // namespace tolve

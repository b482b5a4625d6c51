/*
 * Shows a Qt message box for the program's own button and icon values and turns the button pressed
 * back into an answer. One list of button and answer pairs drives it: the buttons are added from
 * it, the default is picked by index, and the last pair stands for leaving without a button. The
 * order of the pairs therefore carries meaning.
 */
#include "ui/MessageBox.h"

#include "ui/FixedDialogFrame.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace tolve {

namespace {

struct Choice final {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

// The list is never empty, which choices.back() depends on. Cancel, or No where there is no
// Cancel, has to stay last.
std::vector<Choice> choicesFor(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return { { QMessageBox::Ok, MessageAnswer::Ok }, { QMessageBox::Cancel, MessageAnswer::Cancel } };
    case MessageButtons::YesNoCancel:
        return { { QMessageBox::Yes, MessageAnswer::Yes }, { QMessageBox::No, MessageAnswer::No },
            { QMessageBox::Cancel, MessageAnswer::Cancel } };
    case MessageButtons::YesNo:
        return { { QMessageBox::Yes, MessageAnswer::Yes }, { QMessageBox::No, MessageAnswer::No } };
    case MessageButtons::Ok:
        break;
    }
    return { { QMessageBox::Ok, MessageAnswer::Ok } };
}

QMessageBox::Icon iconFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer showMessageBox(QWidget* owner, const QString& text, MessageStyle style, const QString& caption)
{
    QMessageBox box(iconFor(style.icon), caption, text, QMessageBox::NoButton, owner, FixedDialogFrame);
    const std::vector<Choice> choices = choicesFor(style.buttons);
    for (const Choice& choice : choices)
        box.addButton(choice.button);
    // For YesNo with secondIsDefault the index is 1 and Enter gives No; a box with OK alone stays
    // at 0 whatever the flag says.
    const std::size_t defaultIndex = style.secondIsDefault && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[defaultIndex].button);
    // Esc and the close box give the last button of the row (Cancel or No).
    box.setEscapeButton(box.button(choices.back().button));
    box.exec();
    const QAbstractButton* pressed = box.clickedButton();
    for (const Choice& choice : choices) {
        if (pressed == box.button(choice.button))
            return choice.answer;
    }
    // Reached when the clicked button matches no pair, null included; the answer is then the same
    // as for Esc.
    return choices.back().answer;
}

} // namespace tolve

#include "ui/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

struct Choice final {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<Choice> ChoicesFor(int style)
{
    switch (style & 7) {
    case MessageStyle::OkCancel:
        return { { QMessageBox::Ok, MessageAnswer::Ok }, { QMessageBox::Cancel, MessageAnswer::Cancel } };
    case MessageStyle::YesNoCancel:
        return { { QMessageBox::Yes, MessageAnswer::Yes }, { QMessageBox::No, MessageAnswer::No },
            { QMessageBox::Cancel, MessageAnswer::Cancel } };
    case MessageStyle::YesNo:
        return { { QMessageBox::Yes, MessageAnswer::Yes }, { QMessageBox::No, MessageAnswer::No } };
    default:
        return { { QMessageBox::Ok, MessageAnswer::Ok } };
    }
}

QMessageBox::Icon IconFor(int style)
{
    switch (style & 0x70) {
    case MessageStyle::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Question:
        return QMessageBox::Question;
    case MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int ShowMessageBox(QWidget* owner, const QString& text, int style, const QString& caption)
{
    QMessageBox box(IconFor(style), caption, text, QMessageBox::NoButton, owner);
    const std::vector<Choice> choices = ChoicesFor(style);
    for (const Choice& choice : choices)
        box.addButton(choice.button);
    const std::size_t defaultIndex = (style & MessageStyle::DefaultSecond) && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[defaultIndex].button);
    // Esc and the close box give the last button of the row (Cancel or No).
    box.setEscapeButton(box.button(choices.back().button));
    box.exec();
    const QAbstractButton* pressed = box.clickedButton();
    for (const Choice& choice : choices) {
        if (pressed == box.button(choice.button))
            return choice.answer;
    }
    return choices.back().answer;
}

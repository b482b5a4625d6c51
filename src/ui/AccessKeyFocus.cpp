#include "ui/AccessKeyFocus.h"

#include <QAbstractButton>
#include <QEvent>

namespace tolve {

namespace {

class AccessKeyFocus final : public QObject {
public:
    explicit AccessKeyFocus(QAbstractButton& button)
        : QObject(&button)
        , m_button(button)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The button still handles the event: Qt clicks it, or for a key
        // several buttons share, only moves the focus on.
        if (event->type() == QEvent::Shortcut && m_button.focusPolicy() != Qt::NoFocus)
            m_button.setFocus(Qt::ShortcutFocusReason);
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton& m_button;
};

} // namespace

void focusOnAccessKey(QAbstractButton& button)
{
    button.installEventFilter(new AccessKeyFocus(button));
}

} // namespace tolve

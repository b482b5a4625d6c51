#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tolve {

namespace {

// Sees the widget's first paint and lets go of it. The filter sees the
// paint event before the widget paints; the action waits for the event
// loop, so the paint and its flush come first.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& widget, std::function<void()> action)
        : QObject(&widget)
        , m_widget(widget)
        , m_action(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint) {
            m_widget.removeEventFilter(this);
            QTimer::singleShot(0, m_widget.window(), std::move(m_action));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_widget;
    std::function<void()> m_action;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> action)
{
    new FirstPaint(widget, std::move(action));
}

} // namespace tolve

#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tolve {

namespace {

// A window shown where nothing exposes it (minimised from the start, on
// another desktop) is not painted, but its task bar entry still needs what
// the action gives it.
constexpr int LatestMilliseconds = 1000;

// Sees the widget's first paint, or the latest moment, and lets go of the
// widget. The filter sees the paint event before the widget paints; the
// action waits for the event loop, so the paint and its flush come first.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& widget, std::function<void()> action)
        : QObject(&widget)
        , m_widget(widget)
        , m_action(std::move(action))
    {
        widget.installEventFilter(this);
        QTimer::singleShot(LatestMilliseconds, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { run(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        if (!m_action)
            return;
        m_widget.removeEventFilter(this);
        std::exchange(m_action, nullptr)();
        deleteLater();
    }

    QWidget& m_widget;
    std::function<void()> m_action;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> action)
{
    new FirstPaint(widget, std::move(action));
}

} // namespace tolve

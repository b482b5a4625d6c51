#pragma once

#include "drawing/StoryWindow.h"

#include <QList>

namespace tolve {

// One thing a page did to the window.
struct WindowCall final {
    enum class Kind { MoveAndResize, SetBackColor, Beep };
    Kind kind = Kind::Beep;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Rgb color = 0;

    bool operator==(const WindowCall&) const = default;
};

// The window as a page pass sees it while its page may be kept: every call
// goes on to the window and is noted, so that showing the kept page later
// does to the window what drawing it did.
class WatchedWindow final : public StoryWindow {
public:
    // Whether the reader has already heard this page's beeps: a kept page
    // whose image no longer fits has made its window calls once already,
    // and is drawn after them. Moves and colours do no harm twice; a beep does.
    enum class Beeps { Sound, AlreadyHeard };

    explicit WatchedWindow(StoryWindow& inner, Beeps beeps = Beeps::Sound)
        : m_inner(inner)
        , m_beeps(beeps)
    {
    }

    double widthTwips() const override { return m_inner.widthTwips(); }
    double heightTwips() const override { return m_inner.heightTwips(); }
    void moveAndResize(double left, double top, double width, double height) override;
    void setBackColor(Rgb color) override;
    void beep() override;

    const QList<WindowCall>& calls() const { return m_calls; }

private:
    StoryWindow& m_inner;
    Beeps m_beeps;
    QList<WindowCall> m_calls;
};

// Makes the calls on window again, in their order.
void replayWindowCalls(const QList<WindowCall>& calls, StoryWindow& window);

} // namespace tolve

#pragma once

#include "drawing/StoryWindow.h"

#include <QList>

namespace tolve {

// Where a window is, how large, and its colour.
struct WindowLook final {
    WindowPlace place;
    BgrColor color = 0;

    bool operator==(const WindowLook&) const = default;
};
WindowLook lookOf(const StoryWindow& window);

// One thing a page did to the window: a move to the look's place and size,
// its colour, or a beep.
struct WindowCall final {
    enum class Kind { MoveAndResize, SetBackColor, Beep };
    Kind kind = Kind::Beep;
    WindowLook look;

    bool operator==(const WindowCall&) const = default;
};

// The window as a page pass sees it while its page may be kept: every call
// goes on to the window and is noted, so that showing the kept page later
// does to the window what drawing it did.
class WatchedWindow final : public StoryWindow {
public:
    explicit WatchedWindow(StoryWindow& inner)
        : m_inner(inner)
    {
    }

    double widthTwips() const override { return m_inner.widthTwips(); }
    double heightTwips() const override { return m_inner.heightTwips(); }
    double pageRatio() const override { return m_inner.pageRatio(); }
    double leftTwips() const override { return m_inner.leftTwips(); }
    double topTwips() const override { return m_inner.topTwips(); }
    BgrColor backColor() const override { return m_inner.backColor(); }
    void moveAndResize(double left, double top, double width, double height) override;
    void setBackColor(BgrColor color) override;
    void beep() override;

    const QList<WindowCall>& calls() const { return m_calls; }

private:
    StoryWindow& m_inner;
    QList<WindowCall> m_calls;
};

// Which of a page's window calls are made again.
enum class ReplayedCalls { MovesAndColors, Beeps };

// Makes the calls of that kind on window again, in their order.
void replayWindowCalls(const QList<WindowCall>& calls, StoryWindow& window, ReplayedCalls replayed);
// Puts the window back as the moves and colours among calls found it.
void undoWindowCalls(const QList<WindowCall>& calls, const WindowLook& start, StoryWindow& window);

} // namespace tolve

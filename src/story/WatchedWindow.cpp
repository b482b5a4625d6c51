#include "story/WatchedWindow.h"

#include <algorithm>

namespace tolve {

void WatchedWindow::moveAndResize(double left, double top, double width, double height)
{
    m_calls.append({ WindowCall::Kind::MoveAndResize, { { left, top, width, height } } });
    m_inner.moveAndResize(left, top, width, height);
}

void WatchedWindow::setBackColor(BgrColor color)
{
    m_calls.append({ .kind = WindowCall::Kind::SetBackColor, .look = { .place = {}, .color = color } });
    m_inner.setBackColor(color);
}

void WatchedWindow::beep()
{
    m_calls.append({ .kind = WindowCall::Kind::Beep, .look = {} });
    m_inner.beep();
}

void replayWindowCalls(const QList<WindowCall>& calls, StoryWindow& window, ReplayedCalls replayed)
{
    for (const WindowCall& call : calls) {
        if ((call.kind == WindowCall::Kind::Beep) != (replayed == ReplayedCalls::Beeps))
            continue;
        switch (call.kind) {
        case WindowCall::Kind::MoveAndResize:
            moveWindow(window, call.look.place);
            break;
        case WindowCall::Kind::SetBackColor:
            window.setBackColor(call.look.color);
            break;
        case WindowCall::Kind::Beep:
            window.beep();
            break;
        }
    }
}

WindowLook lookOf(const StoryWindow& window)
{
    return { { window.leftTwips(), window.topTwips(), window.widthTwips(), window.heightTwips() }, window.backColor() };
}

void undoWindowCalls(const QList<WindowCall>& calls, const WindowLook& start, StoryWindow& window)
{
    const auto made = [&calls](WindowCall::Kind kind) {
        return std::any_of(calls.cbegin(), calls.cend(), [kind](const WindowCall& call) { return call.kind == kind; });
    };
    if (made(WindowCall::Kind::MoveAndResize))
        moveWindow(window, start.place);
    if (made(WindowCall::Kind::SetBackColor))
        window.setBackColor(start.color);
}

} // namespace tolve

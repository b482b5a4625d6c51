#include "story/TurnSeek.h"

#include "drawing/SwitchedSurface.h"
#include "story/StorySession.h"

#include <algorithm>

namespace tolve {

namespace {

bool backAtFirstPage(const StorySession& session, const PageTurn& turn)
{
    return session.pagePosition() == 1 && !turn.morePictures;
}

// What running turns with drawing off found out.
struct QuietRun final {
    // The turns run; fewer than asked when the story came round to its
    // first page or could not be read on.
    int turns = 0;
    // The last of those turns after which the page held its true pixels
    // (0: the start).
    int lastTrue = 0;
    bool storyEnded = false;
    bool opened = true;
};

PageTurn turnAndTell(StorySession& session, const SeekHost& host, TurnPixels pixels)
{
    PageTurn turn = session.turnPage(pixels);
    if (host.turned)
        host.turned(turn);
    return turn;
}

QuietRun runQuietly(StorySession& session, const SeekHost& host, int turns)
{
    QuietRun run;
    SwitchedSurface& page = host.page;
    page.setDrawing(false);
    while (run.turns < turns) {
        const PageTurn turn = turnAndTell(session, host, TurnPixels::Skipped);
        if (turn.result == PageResult::NotOpened) {
            run.opened = false;
            break;
        }
        ++run.turns;
        if (page.holdsTruePixels())
            run.lastTrue = run.turns;
        // A read that fails leaves the page for the next turn: what follows
        // it cannot be reached.
        if (turn.result == PageResult::ReadFailed || backAtFirstPage(session, turn)) {
            run.storyEnded = true;
            break;
        }
    }
    page.setDrawing(true);
    return run;
}

PageTurn drawTurn(StorySession& session, const SeekHost& host, int turn, bool shown)
{
    if (host.beforeDrawing)
        host.beforeDrawing(turn, shown);
    host.page.beginPass();
    return turnAndTell(session, host, TurnPixels::Drawn);
}

// From the start again: quiet up to the last page with true pixels, then
// every turn up to `turn` drawn, the last one shown.
SeekResult drawFrom(StorySession& session, const SeekHost& host, int lastTrue, int turn)
{
    host.startAgain();
    if (!runQuietly(session, host, lastTrue).opened)
        return {};
    for (int drawn = lastTrue + 1; drawn < turn; ++drawn)
        drawTurn(session, host, drawn, false);
    const PageTurn last = drawTurn(session, host, turn, true);
    return { last.result == PageResult::NotOpened ? 0 : turn, last };
}

} // namespace

SeekResult seekTurn(StorySession& session, const SeekHost& host, int turn)
{
    turn = std::max(turn, 1);
    host.startAgain();
    const QuietRun before = runQuietly(session, host, turn - 1);
    if (!before.opened)
        return {};
    if (before.storyEnded)
        return drawFrom(session, host, std::min(before.lastTrue, before.turns - 1), before.turns);
    const PageTurn shown = drawTurn(session, host, turn, true);
    if (shown.result == PageResult::NotOpened)
        return {};
    if (before.lastTrue == turn - 1 || shown.shownKept || !host.page.passShowsPrevious())
        return { turn, shown };
    return drawFrom(session, host, before.lastTrue, turn);
}

} // namespace tolve

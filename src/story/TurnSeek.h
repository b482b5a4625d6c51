#pragma once

#include "story/PageTurn.h"

#include <functional>

namespace tolve {

class StorySession;
class SwitchedSurface;

// What reaching a turn needs of whoever holds the session: the switch in
// front of its page surface, a way back to the state its run began in (the
// session restarted, the page and the window as they were before the first
// turn), and word before each turn that is drawn of its number and of
// whether it is the one shown (its beep heard, its trace written) or one
// passed on the way. The turns run without drawing say nothing. After every
// turn, drawn or not, the holder hears what it produced, to tell its window
// what the page asked of it before the next turn reads the window.
struct SeekHost final {
    SwitchedSurface& page;
    std::function<void()> startAgain;
    std::function<void(int turn, bool shown)> beforeDrawing;
    std::function<void(const PageTurn& turn)> turned;
};

// Where a seek ended.
struct SeekResult final {
    // The turn drawn and shown: the one asked for, or the story's last one
    // when it has fewer; 0 when the story could not be opened.
    int turn = 0;
    PageTurn last;
};

// Draws page turn `turn` (1 the first) of the session's story as a reader
// who turned to it from the start sees it: the turns before it run with
// drawing off, so they cost their reading only. A turn that shows the page
// before it (one that draws before it clears, or never clears) needs that
// page's pixels; such a turn is drawn after the turns since the page was
// last cleared are drawn too, so the result is pixel for pixel the turn of
// a run that drew everything. A story back at its first page before the
// turn asked for shows its last turn. Drawing is on again afterwards.
SeekResult seekTurn(StorySession& session, const SeekHost& host, int turn);

} // namespace tolve

#pragma once

struct ViewerState;
struct PageHost;

enum class PageResult {
    Drawn,
    // The story file could not be opened: nothing was drawn and PagePos
    // stayed.
    NotOpened,
    // A read failed within the page: the lines read before it were drawn,
    // and PagePos and the picture turn stayed, so the next turn reads the
    // same page again.
    ReadFailed,
};

// Draws the page of the story that starts at PagePos and moves PagePos to
// where the next page starts. Reads the story from PagePos only, so a turn
// late in a large story costs what one near its start does.
PageResult RenderPage(ViewerState& state, PageHost& host);

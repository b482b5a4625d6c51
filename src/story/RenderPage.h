#pragma once

struct ViewerState;
struct PageHost;

// Draws the page of the story that starts at PagePos and moves PagePos to
// where the next page starts. Reads the story from PagePos only, so a turn
// late in a large story costs what one near its start does. False when the
// story file could not be opened: nothing was drawn and PagePos stayed.
bool RenderPage(ViewerState& state, PageHost& host);

#pragma once

struct ViewerState;
class Screen;

// The state the first page of a run starts from, once the settings are read
// and the story is known: the base font in points, no picture bookkeeping,
// no spacing, the first page, the display's depth, and 256-colour mode only
// where the display has 8 bits per pixel or fewer.
void PrepareFirstPage(ViewerState& state, const Screen& screen, int colorDepth);

// Where the main window goes at startup, in twips.
struct FramePlace final {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
FramePlace StartupFramePlace(const ViewerState& state, const Screen& screen);

#pragma once

#include "drawing/Color.h"

#include <QList>

namespace tolve {

// Where a window is on the screen and how large, in twips.
struct WindowPlace final {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// One thing a page asks of the main window: a move to place, its back
// colour, or a beep.
struct WindowRequest final {
    enum class Kind { MoveAndResize, SetBackColor, Beep };
    Kind kind = Kind::Beep;
    WindowPlace place;
    BgrColor color = 0;

    bool operator==(const WindowRequest&) const = default;
};
using WindowRequests = QList<WindowRequest>;

// What a page reads of the main window when its turn starts.
struct WindowSize final {
    double widthTwips = 0;
    double heightTwips = 0;
    // The device pixels per pixel a page fitted to the window gets now,
    // read live: a screen's scale can change without the window being told
    // (Qt 6.4 sends no event for it), and the next "frame=" fits the page
    // to it.
    double pageRatio = 1;

    bool operator==(const WindowSize&) const = default;
};

// The main window as a page turn sees it. The turn reads its size as it
// starts and fits the page surface to each "frame=" at once, since the rest
// of the page draws at the size it gives; everything the page asks of the
// window itself comes back in the turn's requests and is done afterwards,
// so no page turn re-enters a window's geometry handling.
class PageWindow {
public:
    virtual ~PageWindow() = default;
    virtual WindowSize sizeNow() const = 0;
    // The page surface at the window's new size, in pixels, each side
    // between 1 and what a surface may be.
    virtual void fitPage(int widthPixels, int heightPixels) = 0;
    // Hears each request where the page makes it, as a trace records it;
    // nothing by default.
    virtual void heard(const WindowRequest&) { }
};

} // namespace tolve

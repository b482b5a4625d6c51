#pragma once

#include "drawing/Color.h"

namespace tolve {

// Where a window is on the screen and how large, in twips.
struct WindowPlace final {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// What a page pass needs of the main window: its size, a move in one step
// (the window's resize handling fits the surfaces), its back colour, and the
// beep.
class StoryWindow {
public:
    virtual ~StoryWindow() = default;
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // The device pixels per pixel a page fitted to the window gets now,
    // read live: a screen's scale can change without the window being told
    // (Qt 6.4 sends no event for it), and the next move fits the page to it.
    virtual double pageRatio() const = 0;
    // Where the window is, in twips, and its back colour: what the moves and
    // colours of a page are undone to.
    virtual double leftTwips() const = 0;
    virtual double topTwips() const = 0;
    virtual BgrColor backColor() const = 0;
    virtual void moveAndResize(double left, double top, double width, double height) = 0;
    virtual void setBackColor(BgrColor color) = 0;
    virtual void beep() = 0;
};

inline void moveWindow(StoryWindow& window, const WindowPlace& place)
{
    window.moveAndResize(place.left, place.top, place.width, place.height);
}

} // namespace tolve

#pragma once

#include "story/PageWindow.h"

#include <QSize>

namespace tolve {

// The main window as one page pass sees it while it runs: the size it had
// when the turn started, changed by every "frame=" since to the size the
// window takes once it is told, and the requests to tell it, in order.
class RequestedWindow final {
public:
    RequestedWindow(PageWindow& window, double twipsPerPixelX, double twipsPerPixelY);

    double widthTwips() const { return m_size.widthTwips; }
    double heightTwips() const { return m_size.heightTwips; }
    double pageRatio() const { return m_size.pageRatio; }

    // The page surface follows at once; the window, like the surface, is
    // held to what a surface can be.
    void moveAndResize(const WindowPlace& place);
    void setBackColor(BgrColor color);
    void beep();

    const WindowRequests& requests() const { return m_requests; }

private:
    void add(const WindowRequest& request);

    PageWindow& m_window;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    WindowSize m_size;
    WindowRequests m_requests;
};

// The window's size in pixels after a move to place: each side held to
// what a page surface can be.
QSize windowPixels(const WindowPlace& place, double twipsPerPixelX, double twipsPerPixelY);

// Fits the page surface to the size the last move among requests gives, as
// the pass that made them left it; nothing where none moves the window.
void fitPageAsRequested(PageWindow& window, const WindowRequests& requests, double twipsPerPixelX, double twipsPerPixelY);

} // namespace tolve

/*
 * Collects what a page pass asks of the window as an ordered list of requests, while keeping its
 * own idea of the window's size up to date. A move changes that size and the page surface at once,
 * so commands later in the pass measure against the new size. fitPageAsRequested repeats the
 * surface's part from a stored list.
 */
#include "story/RequestedWindow.h"

#include "drawing/DeviceResolution.h"

namespace tolve {

RequestedWindow::RequestedWindow(PageWindow& window, double twipsPerPixelX, double twipsPerPixelY)
    : m_window(window)
    , m_twipsPerPixelX(twipsPerPixelX)
    , m_twipsPerPixelY(twipsPerPixelY)
    , m_size(window.sizeNow())
{
}

void RequestedWindow::add(const WindowRequest& request)
{
    m_requests.append(request);
    // The window is told of each request as it is recorded. m_window is a reference, so the window
    // must outlive this object.
    m_window.heard(request);
}

void RequestedWindow::moveAndResize(const WindowPlace& place)
{
    add({ .kind = WindowRequest::Kind::MoveAndResize, .place = place, .color = 0 });
    const QSize pixels = windowPixels(place, m_twipsPerPixelX, m_twipsPerPixelY);
    // The size goes back to twips from the pixels, not from place, so it agrees with the surface
    // fitted below. pageRatio keeps its value from the start.
    m_size.widthTwips = pixels.width() * m_twipsPerPixelX;
    m_size.heightTwips = pixels.height() * m_twipsPerPixelY;
    m_window.fitPage(pixels.width(), pixels.height());
}

void RequestedWindow::setBackColor(BgrColor color)
{
    add({ .kind = WindowRequest::Kind::SetBackColor, .place = {}, .color = color });
}

void RequestedWindow::beep()
{
    add({ .kind = WindowRequest::Kind::Beep, .place = {}, .color = 0 });
}

QSize windowPixels(const WindowPlace& place, double twipsPerPixelX, double twipsPerPixelY)
{
    return { DeviceResolution::sidePixels(place.width, twipsPerPixelX),
        DeviceResolution::sidePixels(place.height, twipsPerPixelY) };
}

void fitPageAsRequested(PageWindow& window, const WindowRequests& requests, double twipsPerPixelX, double twipsPerPixelY)
{
    // Walked from the back because the last move settles the size; earlier ones need no fitting.
    for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
        if (request->kind != WindowRequest::Kind::MoveAndResize)
            continue;
        const QSize pixels = windowPixels(request->place, twipsPerPixelX, twipsPerPixelY);
        window.fitPage(pixels.width(), pixels.height());
        return;
    }
}

} // namespace tolve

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
    m_window.heard(request);
}

void RequestedWindow::moveAndResize(const WindowPlace& place)
{
    add({ .kind = WindowRequest::Kind::MoveAndResize, .place = place, .color = 0 });
    const int widthPixels = DeviceResolution::sidePixels(place.width, m_twipsPerPixelX);
    const int heightPixels = DeviceResolution::sidePixels(place.height, m_twipsPerPixelY);
    m_size.widthTwips = widthPixels * m_twipsPerPixelX;
    m_size.heightTwips = heightPixels * m_twipsPerPixelY;
    m_window.fitPage(widthPixels, heightPixels);
}

void RequestedWindow::setBackColor(BgrColor color)
{
    add({ .kind = WindowRequest::Kind::SetBackColor, .place = {}, .color = color });
}

void RequestedWindow::beep()
{
    add({ .kind = WindowRequest::Kind::Beep, .place = {}, .color = 0 });
}

void fitPageAsRequested(PageWindow& window, const WindowRequests& requests, double twipsPerPixelX, double twipsPerPixelY)
{
    for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
        if (request->kind != WindowRequest::Kind::MoveAndResize)
            continue;
        window.fitPage(DeviceResolution::sidePixels(request->place.width, twipsPerPixelX),
            DeviceResolution::sidePixels(request->place.height, twipsPerPixelY));
        return;
    }
}

} // namespace tolve

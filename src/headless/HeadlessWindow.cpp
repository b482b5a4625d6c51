/*
 * Keeps the window of a windowless run as plain numbers and carries out a page's requests in two
 * steps. heard() writes a request to the trace as it comes, while apply() takes a whole list and
 * changes the stored place, size, colour and beep count. The page surface is resized by fitPage()
 * and startAgain(), not by apply().
 */
#include "headless/HeadlessWindow.h"

#include "drawing/QtSurface.h"
#include "headless/TraceWriter.h"
#include "story/RequestedWindow.h"

namespace tolve {

HeadlessWindow::HeadlessWindow(QtSurface& page, double twipsPerPixelX, double twipsPerPixelY, TraceWriter* trace)
    : m_page(page)
    , m_twipsPerPixelX(twipsPerPixelX)
    , m_twipsPerPixelY(twipsPerPixelY)
    , m_trace(trace)
    , m_width(page.pageWidth())
    , m_height(page.pageHeight())
{
}

WindowSize HeadlessWindow::sizeNow() const
{
    return { m_width, m_height, m_page.requestedDevicePixelRatio() };
}

void HeadlessWindow::fitPage(int widthPixels, int heightPixels)
{
    m_page.resize(widthPixels, heightPixels);
}

void HeadlessWindow::heard(const WindowRequest& request)
{
    if (!m_trace)
        return;
    const WindowPlace& place = request.place;
    switch (request.kind) {
    case WindowRequest::Kind::MoveAndResize:
        m_trace->frame(place.left, place.top, place.width, place.height);
        return;
    case WindowRequest::Kind::Beep:
        m_trace->beep();
        return;
    // A colour request leaves no trace line here; it takes effect in apply().
    case WindowRequest::Kind::SetBackColor:
        return;
    }
}

void HeadlessWindow::apply(const WindowRequests& requests)
{
    for (const WindowRequest& request : requests) {
        switch (request.kind) {
        case WindowRequest::Kind::MoveAndResize: {
            // The window, like the surface, is held to what the surface can be.
            const QSize pixels = windowPixels(request.place, m_twipsPerPixelX, m_twipsPerPixelY);
            // The place is kept as asked, but the size goes through whole pixels and back to
            // twips: at 15 twips a pixel, 640 pixels are stored as 9600.
            m_left = request.place.left;
            m_top = request.place.top;
            m_width = pixels.width() * m_twipsPerPixelX;
            m_height = pixels.height() * m_twipsPerPixelY;
            break;
        }
        case WindowRequest::Kind::SetBackColor:
            m_backColor = request.color;
            break;
        case WindowRequest::Kind::Beep:
            ++m_beeps;
            break;
        }
    }
}

void HeadlessWindow::startAgain(int widthPixels, int heightPixels)
{
    // The page is resized first, because the window then takes its size from it.
    m_page.resize(widthPixels, heightPixels);
    m_left = 0;
    m_top = 0;
    m_width = m_page.pageWidth();
    m_height = m_page.pageHeight();
    m_backColor = 0xFFFFFF;
}

} // namespace tolve

#include "headless/HeadlessWindow.h"

#include "drawing/DeviceResolution.h"
#include "drawing/QtSurface.h"
#include "headless/TraceWriter.h"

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

void HeadlessWindow::moveAndResize(double left, double top, double width, double height)
{
    if (m_trace)
        m_trace->frame(left, top, width, height);
    // The window, like the surface, is held to what the surface can be.
    const int widthPixels = DeviceResolution::sidePixels(width, m_twipsPerPixelX);
    const int heightPixels = DeviceResolution::sidePixels(height, m_twipsPerPixelY);
    m_left = left;
    m_top = top;
    m_width = widthPixels * m_twipsPerPixelX;
    m_height = heightPixels * m_twipsPerPixelY;
    m_page.resize(widthPixels, heightPixels);
}

double HeadlessWindow::pageRatio() const
{
    return m_page.requestedDevicePixelRatio();
}

void HeadlessWindow::startAgain(int widthPixels, int heightPixels)
{
    m_page.resize(widthPixels, heightPixels);
    m_left = 0;
    m_top = 0;
    m_width = m_page.pageWidth();
    m_height = m_page.pageHeight();
    m_backColor = 0xFFFFFF;
}

void HeadlessWindow::beep()
{
    ++m_beeps;
    if (m_trace)
        m_trace->beep();
}

} // namespace tolve

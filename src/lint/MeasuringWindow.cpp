#include "lint/MeasuringWindow.h"

#include "drawing/DeviceResolution.h"
#include "lint/MeasuringSurface.h"

namespace tolve {

MeasuringWindow::MeasuringWindow(MeasuringSurface& page, double twipsPerPixelX, double twipsPerPixelY)
    : m_page(page)
    , m_twipsPerPixelX(twipsPerPixelX)
    , m_twipsPerPixelY(twipsPerPixelY)
    , m_width(page.pageWidth())
    , m_height(page.pageHeight())
{
}

void MeasuringWindow::moveAndResize(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    // Held to what a page surface can be, as the viewer's window is.
    const int widthPixels = DeviceResolution::sidePixels(width, m_twipsPerPixelX);
    const int heightPixels = DeviceResolution::sidePixels(height, m_twipsPerPixelY);
    m_width = widthPixels * m_twipsPerPixelX;
    m_height = heightPixels * m_twipsPerPixelY;
    m_page.resize(widthPixels, heightPixels);
}

} // namespace tolve

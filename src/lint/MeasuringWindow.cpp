#include "lint/MeasuringWindow.h"

#include "drawing/DeviceResolution.h"
#include "lint/MeasuringSurface.h"

namespace tolve {

MeasuringWindow::MeasuringWindow(MeasuringSurface& page, double twipsPerPixelX, double twipsPerPixelY)
    : m_page(page)
    , m_tx(twipsPerPixelX)
    , m_ty(twipsPerPixelY)
    , m_width(page.pageWidth())
    , m_height(page.pageHeight())
{
}

void MeasuringWindow::moveAndResize(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    // Held to what a page surface can be, as the viewer's window is.
    const int widthPixels = DeviceResolution::sidePixels(width, m_tx);
    const int heightPixels = DeviceResolution::sidePixels(height, m_ty);
    m_width = widthPixels * m_tx;
    m_height = heightPixels * m_ty;
    m_page.resize(widthPixels, heightPixels);
}

} // namespace tolve

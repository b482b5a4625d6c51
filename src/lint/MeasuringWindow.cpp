#include "lint/MeasuringWindow.h"

#include "base/Numbers.h"
#include "drawing/DeviceResolution.h"
#include "lint/MeasuringSurface.h"

#include <algorithm>
#include <cmath>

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
    const auto side = [](double twips, double perPixel) {
        const double pixels = pixelsFromTwips(twips, perPixel);
        return std::isfinite(pixels) ? int(std::clamp(pixels, 1.0, double(DeviceResolution::MaxSide))) : 1;
    };
    const int widthPixels = side(width, m_tx);
    const int heightPixels = side(height, m_ty);
    m_width = widthPixels * m_tx;
    m_height = heightPixels * m_ty;
    m_page.resize(widthPixels, heightPixels);
}

} // namespace tolve

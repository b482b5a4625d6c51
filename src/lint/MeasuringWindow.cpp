/*
 * Keeps the window's size in twips, taken at first from the page, and hands each new size on to
 * the page surface in pixels.
 */
#include "lint/MeasuringWindow.h"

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

void MeasuringWindow::fitPage(int widthPixels, int heightPixels)
{
    m_width = widthPixels * m_twipsPerPixelX;
    m_height = heightPixels * m_twipsPerPixelY;
    m_page.resize(widthPixels, heightPixels);
}

} // namespace tolve

#include "story/WatchedSurface.h"

namespace tolve {

void WatchedSurface::cleared()
{
    m_pass.cleared();
    // Held on, the page before would make the first drawing copy the whole
    // page image, which nothing needs once it cannot show through.
    if (!m_pass.drewBeforeClearing())
        m_previous = QImage();
}

void WatchedSurface::setBackColor(BgrColor color)
{
    m_inner.setBackColor(color);
    cleared();
}

void WatchedSurface::clearPage()
{
    m_inner.clearPage();
    cleared();
}

void WatchedSurface::printText(const QString& text, bool newLine)
{
    m_pass.drawing();
    m_inner.printText(text, newLine);
}

void WatchedSurface::fillBox(double x1, double y1, double x2, double y2, BgrColor color)
{
    m_pass.drawing();
    m_inner.fillBox(x1, y1, x2, y2, color);
}

void WatchedSurface::copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy)
{
    m_pass.drawing();
    m_inner.copyPicture(x, y, width, height, source, sx, sy);
}

void WatchedSurface::stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
    int sourceWidth, int sourceHeight)
{
    m_pass.drawing();
    m_inner.stretchPicture(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight);
}

} // namespace tolve

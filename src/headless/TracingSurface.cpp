/*
 * Writes a trace line for each drawing call and hands the same call to the inner surface. What a
 * line needs from the surface, such as the print position or the colour in force, is asked of the
 * inner surface at the time of the call.
 */
#include "headless/TracingSurface.h"

#include "drawing/LoadedPicture.h"

namespace tolve {

void TracingSurface::setBackColor(BgrColor color)
{
    m_inner.setBackColor(color);
    // Read back after the call, so the trace has the colour the inner surface holds.
    m_trace.clear(m_inner.backColor());
}

void TracingSurface::clearPage()
{
    m_inner.clearPage();
    m_trace.clear(m_inner.backColor());
}

void TracingSurface::printText(const QString& text, bool newLine)
{
    // Recorded before printing, since printing moves the print position.
    m_trace.text(m_inner.printX(), m_inner.printY(), m_inner.textWidth(text), m_inner.lineHeight(), text,
        m_inner.fontName(), m_inner.fontSize(), m_inner.textColor());
    m_inner.printText(text, newLine);
}

void TracingSurface::fillBox(double x1, double y1, double x2, double y2, BgrColor color)
{
    m_trace.box(x1, y1, x2, y2, color);
    m_inner.fillBox(x1, y1, x2, y2, color);
}

void TracingSurface::copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy)
{
    m_trace.copy(source.path(), x, y, width, height, sx, sy, width, height, false);
    m_inner.copyPicture(x, y, width, height, source, sx, sy);
}

void TracingSurface::stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
    int sourceWidth, int sourceHeight)
{
    m_trace.copy(source.path(), x, y, width, height, sx, sy, sourceWidth, sourceHeight, true);
    m_inner.stretchPicture(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight);
}

} // namespace tolve

/*
 * Each drawing call first asks drawn(), which notes the call for the pass and, with the switch
 * off, marks the page's pixels as no longer true; its answer decides whether the wrapped surface
 * gets the call. Clearing always goes through and makes the pixels true again.
 */
#include "drawing/SwitchedSurface.h"

namespace tolve {

bool SwitchedSurface::drawn()
{
    m_pass.drawing();
    // Switching drawing back on does not undo this: what is drawn later lies on a page that lacks
    // the calls left out, until cleared() runs.
    if (!m_drawing)
        m_truePixels = false;
    return m_drawing;
}

void SwitchedSurface::cleared()
{
    m_pass.cleared();
    m_truePixels = true;
}

void SwitchedSurface::setBackColor(BgrColor color)
{
    m_inner.setBackColor(color);
    cleared();
}

void SwitchedSurface::clearPage()
{
    m_inner.clearPage();
    cleared();
}

void SwitchedSurface::printText(const QString& text, bool newLine)
{
    if (drawn()) {
        m_inner.printText(text, newLine);
        return;
    }
    // Where the text would have left the print position; a new line needs
    // no measure.
    if (newLine)
        m_inner.nextLine();
    else
        m_inner.setPrintX(m_inner.printX() + m_inner.textWidth(text));
}

void SwitchedSurface::fillBox(double x1, double y1, double x2, double y2, BgrColor color)
{
    if (drawn())
        m_inner.fillBox(x1, y1, x2, y2, color);
}

void SwitchedSurface::copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy)
{
    if (drawn())
        m_inner.copyPicture(x, y, width, height, source, sx, sy);
}

void SwitchedSurface::stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx,
    int sy, int sourceWidth, int sourceHeight)
{
    if (drawn())
        m_inner.stretchPicture(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight);
}

} // namespace tolve

#include "headless/TracingSurface.h"

#include "drawing/LoadSurface.h"

void TracingSurface::SetBackColor(Rgb color)
{
    m_inner.SetBackColor(color);
    m_trace.Clear(m_inner.BackColor());
}

void TracingSurface::Cls()
{
    m_inner.Cls();
    m_trace.Clear(m_inner.BackColor());
}

void TracingSurface::Print(const QString& text, bool newLine)
{
    m_trace.Text(m_inner.CurrentX(), m_inner.CurrentY(), m_inner.TextWidth(text), m_inner.LineHeight(), text,
        m_inner.FontName(), m_inner.FontSize(), m_inner.ForeColor());
    m_inner.Print(text, newLine);
}

void TracingSurface::FillBox(double x1, double y1, double x2, double y2, Rgb color)
{
    m_trace.Box(x1, y1, x2, y2, color);
    m_inner.FillBox(x1, y1, x2, y2, color);
}

void TracingSurface::BitBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy)
{
    m_trace.Copy(source.Path(), x, y, width, height, sx, sy, width, height, false);
    m_inner.BitBlt(x, y, width, height, source, sx, sy);
}

void TracingSurface::StretchBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy,
    int sourceWidth, int sourceHeight)
{
    m_trace.Copy(source.Path(), x, y, width, height, sx, sy, sourceWidth, sourceHeight, true);
    m_inner.StretchBlt(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight);
}

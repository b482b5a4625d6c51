#include "drawing/PageTextLayouts.h"

#include "drawing/PageFont.h"

#include <QPainter>
#include <cmath>

namespace tolve {

namespace {

// Where QPainter::drawText puts the first glyph of text drawn at point:
// Qt places glyphs in 64ths of a pixel, cutting the point's fraction toward
// zero before it adds the glyphs' offsets.
QPointF glyphOrigin(QPointF point)
{
    return QPointF(std::trunc(point.x() * 64) / 64, std::trunc(point.y() * 64) / 64);
}

// A place in 64ths of a pixel must fit Qt's int; text placed farther off
// than this is left to Qt.
constexpr double MaxGlyphOrigin = 1.0e6;

} // namespace

PageTextLayouts::PageTextLayouts(const PageFont& font, const QPaintDevice& device)
    : m_font(font)
    , m_device(device)
{
}

void PageTextLayouts::share(TextLayoutCache& cache)
{
    m_cache = &cache;
    m_current.reset();
}

FontLayouts& PageTextLayouts::current()
{
    if (!m_current)
        m_current = m_cache->layoutsOf(m_font.font(), m_device);
    return *m_current;
}

double PageTextLayouts::advancePixels(const QString& text)
{
    return current().advance(text, m_font.metrics());
}

// A text laid out before is drawn from its layout, placed where drawText
// places its glyphs, to the same pixels as drawing the text anew. On a
// scaled image Qt lays text out for the scale, so there Qt draws the text
// itself.
void PageTextLayouts::draw(QPainter& painter, QPointF baseline, const QString& text, bool unscaled)
{
    const bool placeable = std::abs(baseline.x()) < MaxGlyphOrigin && std::abs(baseline.y()) < MaxGlyphOrigin;
    if (unscaled && placeable) {
        if (current().draw(painter, glyphOrigin(baseline), text))
            return;
    }
    painter.drawText(baseline, text);
}

} // namespace tolve

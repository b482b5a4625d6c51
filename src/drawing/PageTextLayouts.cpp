#include "drawing/PageTextLayouts.h"

#include "drawing/PageFont.h"

#include <QPainter>
#include <algorithm>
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

// Texts longer than this are shaped only as far as they can show, first
// the shortest prefix tried, which is as long as a line of a page.
constexpr qsizetype LongText = 256;
constexpr qsizetype ShortestShown = 64;
// Characters kept past the right edge: shaping, kerning and ligatures join
// neighbours only within a few characters, and a glyph's ink reaches only
// a little left of where it starts.
constexpr qsizetype PastTheEdge = 32;

// Right-to-left letters are placed by their whole run, which a cut would
// reorder.
bool runsRightToLeft(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            return false;
        }
    });
}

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
qsizetype PageTextLayouts::shownLength(const QString& text, double x, double right, const QFontMetricsF& metrics)
{
    if (text.size() <= LongText || runsRightToLeft(text))
        return text.size();
    for (qsizetype length = ShortestShown; length < text.size(); length *= 2) {
        qsizetype edge = length - PastTheEdge;
        // A surrogate pair is one character, never cut in two.
        if (text[edge - 1].isHighSurrogate())
            ++edge;
        if (x + metrics.horizontalAdvance(text.left(edge)) > right)
            return text[length - 1].isHighSurrogate() ? length + 1 : length;
    }
    return text.size();
}

void PageTextLayouts::draw(QPainter& painter, QPointF baseline, const QString& given, bool unscaled, double right)
{
    const qsizetype shown = shownLength(given, baseline.x(), right, m_font.metrics());
    const QString text = shown < given.size() ? given.left(shown) : given;
    const bool placeable = std::abs(baseline.x()) < MaxGlyphOrigin && std::abs(baseline.y()) < MaxGlyphOrigin;
    if (unscaled && placeable) {
        if (current().draw(painter, glyphOrigin(baseline), text))
            return;
    }
    painter.drawText(baseline, text);
}

} // namespace tolve

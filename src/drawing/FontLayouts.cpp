#include "drawing/FontLayouts.h"

#include <QTextLayout>

namespace tolve {

namespace {

// Longer texts seldom come again and would make the cache large. An entry
// costs its characters and a little more for its run.
constexpr qsizetype MaxCachedLength = 256;
constexpr qsizetype EntryOverhead = 16;

QGlyphRun fromBaseline(QGlyphRun run, qreal ascent)
{
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions)
        position.ry() -= ascent;
    run.setPositions(positions);
    return run;
}

} // namespace

FontLayouts::Entry& FontLayouts::entryFor(const QString& text)
{
    if (Entry* entry = m_texts.object(text))
        return *entry;
    auto* entry = new Entry;
    m_texts.insert(text, entry, text.size() + EntryOverhead);
    return *entry;
}

double FontLayouts::advance(const QString& text, const QFontMetricsF& metrics)
{
    if (text.size() > MaxCachedLength)
        return metrics.horizontalAdvance(text);
    Entry& entry = entryFor(text);
    if (!entry.advance)
        entry.advance = metrics.horizontalAdvance(text);
    return *entry.advance;
}

const QGlyphRun* FontLayouts::singleRun(const QString& text)
{
    if (text.size() > MaxCachedLength)
        return nullptr;
    Entry& entry = entryFor(text);
    if (!entry.drawn) {
        entry.drawn = true;
        return nullptr;
    }
    if (!entry.laidOut) {
        entry.laidOut = true;
        // Laid out as QPainter::drawText lays out a line of text at a point:
        // one line, as wide as the text.
        QTextLayout layout(text, m_font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() == 1)
            entry.run = fromBaseline(runs.front(), line.ascent());
    }
    return entry.run ? &*entry.run : nullptr;
}

} // namespace tolve

#include "drawing/FontLayouts.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace tolve {

namespace {

// Longer texts seldom come again and would make the cache large.
constexpr qsizetype MaxCachedLength = 256;

// Estimated bytes of an entry: its key and the entry itself, and for a kept
// layout Qt's shaped glyphs, their advances, offsets and attributes and the
// characters' attributes, which measured about 68 bytes a character.
constexpr qsizetype EntryBytes = 96;
constexpr qsizetype LayoutBytes = 192;
constexpr qsizetype LayoutBytesPerCharacter = 72;

qsizetype bytesOf(const QString& key, bool laidOut, qsizetype length)
{
    const qsizetype entry = EntryBytes + key.size() * qsizetype(sizeof(QChar));
    return laidOut ? entry + LayoutBytes + length * LayoutBytesPerCharacter : entry;
}

} // namespace

FontLayouts::FontLayouts(const QFont& font, quint32 number, LaidOutTexts& texts)
    : m_font(font)
    , m_prefix(QString(QChar(char16_t(number >> 16))) + QChar(char16_t(number & 0xFFFF)))
    , m_kept(texts)
{
}

QString FontLayouts::keyOf(const QString& text) const
{
    return m_prefix + text;
}

LaidOutText& FontLayouts::entryFor(const QString& key, const QString& text)
{
    if (LaidOutText* entry = m_kept.texts.object(key))
        return *entry;
    auto* entry = new LaidOutText;
    m_kept.texts.insert(key, entry, bytesOf(key, false, text.size()));
    return *entry;
}

double FontLayouts::advance(const QString& text, const QFontMetricsF& metrics)
{
    if (text.size() > MaxCachedLength)
        return metrics.horizontalAdvance(text);
    LaidOutText& entry = entryFor(keyOf(text), text);
    if (!entry.advance)
        entry.advance = metrics.horizontalAdvance(text);
    return *entry.advance;
}

bool FontLayouts::draw(QPainter& painter, QPointF origin, const QString& text)
{
    if (text.size() > MaxCachedLength)
        return false;
    const QString key = keyOf(text);
    LaidOutText* entry = &entryFor(key, text);
    if (!entry->drawn) {
        entry->drawn = true;
        return false;
    }
    if (!entry->layout) {
        // Laid out as QPainter::drawText lays out a line of text at a point:
        // one line, as wide as the text, in the painter's direction, shaped
        // once and kept.
        auto layout = std::make_unique<QTextLayout>(text, m_font);
        QTextOption option;
        option.setTextDirection(painter.layoutDirection());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
        // Taken out and put back, so that the budget counts the layout.
        LaidOutText* laidOut = m_kept.texts.take(key);
        laidOut->layout = std::move(layout);
        ++m_kept.laidOut;
        if (!m_kept.texts.insert(key, laidOut, bytesOf(key, true, text.size())))
            return false;
        entry = laidOut;
    }
    // The line's top is its baseline less its ascent, both in 64ths, so
    // that the glyphs land in the 64ths drawText puts them in.
    QTextLine line = entry->layout->lineAt(0);
    line.draw(&painter, QPointF(origin.x(), origin.y() - line.ascent()));
    return true;
}

} // namespace tolve

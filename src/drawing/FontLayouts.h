#pragma once

#include <QCache>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;

namespace tolve {

// What laying out one text in one font gave: its width, and once it is
// drawn a second time, the layout it is then drawn from.
struct LaidOutText final {
    std::optional<double> advance;
    bool drawn = false;
    std::unique_ptr<QTextLayout> layout;
};

// The texts of every font, least recently used first out once their
// estimated bytes pass the budget. Keys start with the font's number.
struct LaidOutTexts final {
    explicit LaidOutTexts(qsizetype budget)
        : texts(budget)
    {
    }
    QCache<QString, LaidOutText> texts;
    // How many texts were laid out to be kept, all fonts together.
    qsizetype laidOut = 0;
};

// What laying texts out in one font on one device gave: their widths and
// the layouts they are drawn from. Shaping a text costs more than drawing
// it, and a page draws the same characters and lines again and again (text
// printed with extra spacing goes a character at a time), page after page.
class FontLayouts final {
public:
    // font as it is drawn on the device, as QFont(font, device) gives it;
    // number tells this font's texts from every other's in texts, which
    // must outlive these layouts.
    FontLayouts(const QFont& font, quint32 number, LaidOutTexts& texts);
    FontLayouts(const FontLayouts&) = delete;
    FontLayouts& operator=(const FontLayouts&) = delete;

    // The width of text in pixels, as metrics (of this font) measures it.
    double advance(const QString& text, const QFontMetricsF& metrics);

    // Draws text from its layout with the start of its baseline at origin,
    // a place in whole 64ths of a pixel, and tells whether it did. It does
    // not the first time text is asked for: most texts are drawn once, and
    // the caller's own drawing of it costs less. The second time the text
    // is laid out and kept, which with its drawing costs about a tenth more
    // than drawing it anew; later drawings only draw, at half the cost.
    bool draw(QPainter& painter, QPointF origin, const QString& text);

private:
    QString keyOf(const QString& text) const;
    LaidOutText& entryFor(const QString& key, const QString& text);

    QFont m_font;
    QString m_prefix;
    LaidOutTexts& m_kept;
};

} // namespace tolve

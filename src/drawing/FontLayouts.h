#pragma once

#include <QCache>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QString>
#include <optional>

namespace tolve {

// What laying texts out in one font on one device gave: their widths and
// the glyphs they are drawn with. Shaping a text costs more than drawing
// it, and a page draws the same characters and lines again and again (text
// printed with extra spacing goes a character at a time), page after page.
// The least recently used go first once the characters held pass the
// budget.
class FontLayouts final {
public:
    // font as it is drawn on the device, as QFont(font, device) gives it.
    explicit FontLayouts(const QFont& font)
        : m_font(font)
    {
    }
    FontLayouts(const FontLayouts&) = delete;
    FontLayouts& operator=(const FontLayouts&) = delete;

    // The width of text in pixels, as metrics (of this font) measures it.
    double advance(const QString& text, const QFontMetricsF& metrics);

    // The glyphs text is drawn with, placed from the start of its baseline.
    // None the first time text is asked for: most texts are drawn once, and
    // laying one out to keep costs as much again as drawing it. None either
    // when its characters come from more than one font (some from a
    // fallback), which drawing the text itself does as Qt sees fit. The run
    // stays valid until the next call.
    const QGlyphRun* singleRun(const QString& text);

private:
    struct Entry final {
        std::optional<double> advance;
        bool drawn = false;
        bool laidOut = false;
        // Empty when the text took more than one run.
        std::optional<QGlyphRun> run;
    };
    Entry& entryFor(const QString& text);

    QFont m_font;
    QCache<QString, Entry> m_texts { 16 * 1024 };
};

} // namespace tolve

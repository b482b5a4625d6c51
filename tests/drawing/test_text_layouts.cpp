#include "PageInk.h"
#include "drawing/PageFont.h"
#include "drawing/PageTextLayouts.h"
#include "drawing/QtSurface.h"
#include "drawing/TextLayoutCache.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

namespace tolve {

namespace {

constexpr int Width = 80;
constexpr int Height = 40;
constexpr BgrColor Ink = 0x2050A0;

struct Printing final {
    const char* name;
    const char16_t* text;
    const char16_t* font;
    double points;
    bool bold;
    // Where the text starts, in pixels: Qt places glyphs in 64ths of one.
    double x;
    double y;
    double twipsPerPixel = 15;
};

QImage printed(const Printing& printing, TextLayoutCache* layouts)
{
    const double twips = printing.twipsPerPixel;
    QtSurface page(twips, twips, Width, Height);
    if (layouts)
        page.shareTextLayouts(*layouts);
    page.setFontName(QString::fromUtf16(printing.font));
    page.setFontSize(printing.points);
    page.setBold(printing.bold);
    page.setTextColor(Ink);
    page.setPrintX(printing.x * twips);
    page.setPrintY(printing.y * twips);
    page.printText(QString::fromUtf16(printing.text), false);
    return page.flushedImage();
}

// A text drawn often enough to be kept, in fonts much like its own first,
// then in its own, so that the layouts of one font cannot stand in for
// another's.
void drawOften(const Printing& printing, TextLayoutCache& layouts)
{
    Printing other = printing;
    other.bold = !printing.bold;
    Printing larger = printing;
    larger.points = printing.points + 1;
    for (const Printing& kept : { other, larger, printing }) {
        for (int time = 0; time < 3; ++time)
            printed(kept, &layouts);
    }
}

class KeptLayouts : public testing::TestWithParam<Printing> { };

std::string printingName(const testing::TestParamInfo<Printing>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(KeptLayouts, DrawTheSamePixelsAsLayingTheTextOutAnew)
{
    const Printing& printing = GetParam();
    const QImage anew = printed(printing, nullptr);
    ASSERT_TRUE(hasInk(anew));

    TextLayoutCache layouts;
    drawOften(printing, layouts);
    EXPECT_EQ(printed(printing, &layouts), anew);
}

// Qt draws a few large glyphs a little differently once other surfaces have
// drawn them, so each showing is held against a drawing just before it.
TEST_P(KeptLayouts, DrawTheSamePixelsAtEveryShowing)
{
    const Printing& printing = GetParam();
    TextLayoutCache layouts;
    // The first showing draws the text anew, the second lays it out and
    // draws from that layout, the third draws from the layout kept.
    for (int showing = 1; showing <= 3; ++showing) {
        const QImage anew = printed(printing, nullptr);
        ASSERT_TRUE(hasInk(anew));
        EXPECT_EQ(printed(printing, &layouts), anew) << "showing " << showing;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptLayouts,
    testing::Values(Printing { "LatinBetweenPixels", u"Hello", u"IPAGothic", 12, true, 10.3, 5.7 },
        Printing { "JapaneseInALegacyFace", u"あいう漢字", u"ＭＳ 明朝", 14, false, 3.45, 10.2 },
        // Qt draws a glyph at one of four places within a pixel, picked by
        // its place in 64ths of one; half a 64th short of where the next
        // is picked, a place rounded to 64ths instead of cut moves it.
        Printing { "OneCharacterBetweenTwoPlaces", u"W", u"IPAGothic", 9.5, false, 19 + 125.0 / 128, 0.49 },
        Printing { "StartingLeftOfThePage", u"Wide text", u"IPAPGothic", 16, true, -4.3, 3.3 },
        Printing { "StartingJustLeftOfTheEdge", u"iii", u"DejaVu Sans", 11, false, -0.01, 12.25 },
        Printing { "AtAnotherResolution", u"漢字 and ABC", u"IPAMincho", 10.5, false, 1.6, 2.3, 12 },
        Printing { "LargerThanAGlyphCacheHolds", u"大", u"IPAGothic", 60, true, 5.5, -10.2 },
        Printing { "FromSeveralFonts", u"A😀ß漢", u"DejaVu Serif", 13, false, 2.2, 4.4 },
        // A line that starts right to left is set out as drawText does.
        Printing { "RightToLeftLetters", u"שלום 12 ab", u"DejaVu Sans", 11, false, 1.5, 3.1 }),
    printingName);

namespace {

// Lines of Japanese text, no two alike (41 is prime to the characters'
// count) for up to 20,480 lines.
QStringList distinctLines(int count, int length)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line;
        for (int j = 0; j < length; ++j)
            line += QChar(char16_t(0x4E00 + (i * 41 + j) % 0x5000));
        lines.append(line);
    }
    return lines;
}

} // namespace

TEST(TextLayoutBudget, KeepsAHundredPagesOfThirtyLinesOfFortyCharacters)
{
    constexpr int Pages = 100;
    constexpr int PageLines = 30;
    const QStringList lines = distinctLines(Pages * PageLines, 40);
    TextLayoutCache layouts;
    // Tall enough for every line to show.
    QtSurface page(15, 15, 640, 560);
    page.shareTextLayouts(layouts);
    page.setFontName(QStringLiteral("IPAGothic"));
    page.setFontSize(12);
    const auto showEveryPage = [&] {
        for (int first = 0; first < lines.size(); first += PageLines) {
            page.clearPage();
            for (int line = first; line < first + PageLines; ++line)
                page.printText(lines[line], true);
        }
    };
    showEveryPage();
    showEveryPage();
    const qsizetype afterTwoRounds = layouts.laidOut();
    ASSERT_EQ(afterTwoRounds, lines.size());
    showEveryPage();
    EXPECT_EQ(layouts.laidOut(), afterTwoRounds) << "texts laid out again after they went from the cache";
    EXPECT_LE(layouts.heldBytes(), TextLayoutCache::DefaultBudget);
}

namespace {

struct LongLine final {
    const char* name;
    // Repeated to the line's length.
    const char16_t* pattern;
    const char16_t* font;
    // Where the line starts, in pixels.
    double x;
};

constexpr int LongLineLength = 5000;
constexpr int LongLineWidth = 120;

QString longLine(const LongLine& line)
{
    const QString pattern = QString::fromUtf16(line.pattern);
    QString text;
    while (text.size() < LongLineLength)
        text += pattern;
    return text;
}

QImage printedLine(const LongLine& line, int width, TextLayoutCache& layouts)
{
    QtSurface page(15, 15, width, Height);
    page.shareTextLayouts(layouts);
    page.setFontName(QString::fromUtf16(line.font));
    page.setFontSize(12);
    page.setTextColor(Ink);
    page.setPrintX(line.x * 15);
    page.setPrintY(5 * 15);
    page.printText(longLine(line), false);
    return page.flushedImage().copy(0, 0, LongLineWidth, Height);
}

class LongLines : public testing::TestWithParam<LongLine> { };

std::string longLineName(const testing::TestParamInfo<LongLine>& info)
{
    return info.param.name;
}

} // namespace

// A page as wide as a page can be shapes the line hundreds of characters
// further: what shows of it on a narrow page must not change.
TEST_P(LongLines, ShowWhatTheLineShapedFurtherShows)
{
    const LongLine& line = GetParam();
    TextLayoutCache layouts;
    // Qt draws some glyphs a little differently the first time of all.
    printedLine(line, LongLineWidth, layouts);
    const QImage further = printedLine(line, QtSurface::MaxSide, layouts);
    ASSERT_TRUE(hasInk(further));
    EXPECT_EQ(printedLine(line, LongLineWidth, layouts), further);
}

TEST_P(LongLines, AreShapedOnlyAsFarAsTheyShow)
{
    const LongLine& line = GetParam();
    QImage image(LongLineWidth, Height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    PageFont font(image);
    font.setName(QString::fromUtf16(line.font));
    font.setPoints(12);
    const qsizetype shown = PageTextLayouts::shownLength(longLine(line), line.x, LongLineWidth, font.metrics());
    EXPECT_LE(shown, 1024);
    EXPECT_GT(font.metrics().horizontalAdvance(longLine(line).left(shown)), LongLineWidth - line.x);
}

INSTANTIATE_TEST_SUITE_P(Texts, LongLines,
    testing::Values(LongLine { "KernedLatin", u"AVAWAY To fi Wa ", u"DejaVu Sans", 2.3 },
        LongLine { "Japanese", u"吾輩は猫である。名前はまだ無い。", u"IPAGothic", 0.6 },
        LongLine { "StartingLeftOfThePage", u"iiiWWW ", u"DejaVu Serif", -300.2 },
        LongLine { "CombiningMarksAndEmoji", u"e\u0301a😀b", u"DejaVu Sans", 7.9 }),
    longLineName);

} // namespace tolve

#include "drawing/QtSurface.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace tolve {

namespace {

constexpr double Twips = 15;
const QString Sample = QStringLiteral("あいうABC");

// Pixels of the rectangle (pixels) that differ from the colour.
int pixelsOtherThan(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (color & 0xFFFFFF))
                ++count;
        }
    }
    return count;
}

// Where a text starts, in pixels, and whether any of it shows.
struct PrintPlace final {
    const char* name;
    double xPixels;
    bool visible;
};

} // namespace

TEST(QtSurface, TextIsDrawnWhereverAnyOfItLiesOnTheImage)
{
    const PrintPlace places[] = { { "at the left edge", 0, true }, { "inside", 30, true },
        { "starting left of the image", -10, true }, { "wholly left of the image", -1000, false },
        { "right of the image", 250, false } };
    for (const PrintPlace& c : places) {
        SCOPED_TRACE(c.name);
        QtSurface page(Twips, Twips, 200, 100);
        page.setPrintX(c.xPixels * Twips);
        page.printText(Sample, true);
        EXPECT_EQ(pixelsOtherThan(page.flushedImage(), page.flushedImage().rect(), 0xFFFFFF) > 0, c.visible);
    }
}

TEST(QtSurface, TextWithoutANewLineMovesThePrintPositionByItsWidth)
{
    QtSurface page(Twips, Twips, 200, 100);
    page.printText(Sample, false);
    EXPECT_GT(page.printX(), 0);
    EXPECT_EQ(page.printX(), page.textWidth(Sample));
    EXPECT_EQ(page.printY(), 0);
}

TEST(QtSurface, ClearingAfterDrawingLeavesOnlyTheBackColor)
{
    QtSurface page(Twips, Twips, 200, 100);
    page.clearPage();
    page.printText(Sample, true);
    page.fillBox(0, 600, 900, 900, 0x0000FF);
    ASSERT_GT(pixelsOtherThan(page.flushedImage(), page.flushedImage().rect(), 0xFFFFFF), 0);
    page.clearPage();
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), page.flushedImage().rect(), 0xFFFFFF), 0);

    // The same back colour set again clears what was drawn since.
    page.printText(Sample, true);
    page.setBackColor(0xFFFFFF);
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), page.flushedImage().rect(), 0xFFFFFF), 0);
}

TEST(QtSurface, GrowingKeepsTheDrawingAndFillsTheNewAreaWithTheBackColor)
{
    QtSurface page(Twips, Twips, 100, 50);
    page.setBackColor(0x00FF00);
    page.resize(150, 80);
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), page.flushedImage().rect(), qRgb(0, 0xFF, 0)), 0);

    page.fillBox(0, 0, 20 * Twips, 20 * Twips, 0x0000FF);
    page.resize(300, 200);
    ASSERT_EQ(page.flushedImage().size(), QSize(300, 200));
    EXPECT_EQ(page.flushedImage().pixel(5, 5) & 0xFFFFFF, 0xFF0000u); // red in the low byte
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), QRect(150, 0, 150, 200), qRgb(0, 0xFF, 0)), 0);
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), QRect(0, 80, 300, 120), qRgb(0, 0xFF, 0)), 0);
}

// A page whose back colour changes many times with nothing drawn between is
// filled only once it is drawn on or read; whatever comes between, it must
// show what filling at every change would.
TEST(QtSurface, BackColorsChangedWithoutDrawingShowAsIfEachFilledThePage)
{
    constexpr BgrColor Red = 0x0000FF;
    constexpr BgrColor Green = 0x00FF00;
    constexpr BgrColor Blue = 0xFF0000;
    const QRect box(0, 0, 10, 10);
    const auto drawBox = [](QtSurface& page) { page.fillBox(0, 0, 9 * Twips, 9 * Twips, Blue); };
    struct Steps final {
        const char* name;
        std::function<void(QtSurface&)> run;
        QRgb back;
        bool boxShown;
    };
    const Steps cases[] = {
        { "colours, then a box", [&](QtSurface& page) { page.setBackColor(Red); page.setBackColor(Green); drawBox(page); },
            qRgb(0, 0xFF, 0), true },
        { "a box, then a colour", [&](QtSurface& page) { drawBox(page); page.setBackColor(Green); }, qRgb(0, 0xFF, 0), false },
        { "a colour, a larger page, a box", [&](QtSurface& page) { page.setBackColor(Red); page.resize(150, 90); drawBox(page); },
            qRgb(0xFF, 0, 0), true },
        { "a box, a larger page, a colour",
            [&](QtSurface& page) { drawBox(page); page.resize(150, 90); page.setBackColor(Red); }, qRgb(0xFF, 0, 0), false },
        { "a box, a colour, a larger page", [&](QtSurface& page) { drawBox(page); page.setBackColor(Red); page.resize(150, 90); },
            qRgb(0xFF, 0, 0), false },
        { "a colour, a box, a larger page", [&](QtSurface& page) { page.setBackColor(Red); drawBox(page); page.resize(150, 90); },
            qRgb(0xFF, 0, 0), true },
        { "a colour, another pixel ratio, a box",
            [&](QtSurface& page) { page.setBackColor(Green); page.setDevicePixelRatio(2); page.setDevicePixelRatio(1); drawBox(page); },
            qRgb(0, 0xFF, 0), true },
        { "a colour, a clear of the same colour", [&](QtSurface& page) { page.setBackColor(Red); page.clearPage(); }, qRgb(0xFF, 0, 0), false },
    };
    for (const Steps& steps : cases) {
        SCOPED_TRACE(steps.name);
        QtSurface page(Twips, Twips, 100, 50);
        steps.run(page);
        const QImage& image = page.flushedImage();
        const QRect rest = QRect(image.rect()).adjusted(0, box.bottom() + 1, 0, 0);
        EXPECT_EQ(pixelsOtherThan(image, rest, steps.back), 0);
        EXPECT_EQ(pixelsOtherThan(image, box, steps.boxShown ? qRgb(0, 0, 0xFF) : steps.back), 0);
    }
}

// Edges on half pixels go to the even neighbour, as copies put pictures, so
// a box over a picture's place meets it exactly.
TEST(QtSurface, BoxEdgesOnHalfPixelsRoundToTheEvenNeighbour)
{
    QtSurface page(Twips, Twips, 20, 20);
    page.fillBox(2.5 * Twips, 3.5 * Twips, 6.5 * Twips, 9.5 * Twips, 0x000000);
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), QRect(QPoint(2, 4), QPoint(6, 10)), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(pixelsOtherThan(page.flushedImage(), page.flushedImage().rect(), qRgb(255, 255, 255)), 5 * 7);
}

namespace {

// A font name as a story or the settings may give it.
struct FaceName final {
    const char* name;
    QString font;
};

void PrintTo(const FaceName& face, std::ostream* out)
{
    *out << face.name;
}

class LegacyFace : public testing::TestWithParam<FaceName> { };
class LinuxFace : public testing::TestWithParam<FaceName> { };

// Rows of the image that hold anything other than white.
std::pair<int, int> inkedRows(const QImage& image)
{
    int first = image.height();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (pixelsOtherThan(image, QRect(0, y, image.width(), 1), qRgb(255, 255, 255)) > 0) {
            first = std::min(first, y);
            last = y;
        }
    }
    return { first, last };
}

} // namespace

// One line of a legacy face is one em: 16 pixels for 12 points at 96 DPI,
// so thirty lines fill 480 pixels as they did where the stories were made.
TEST_P(LegacyFace, LinesAreAsHighAsTheFontsPixelSize)
{
    for (const double points : { 12.0, 10.0, 7.5, 36.0 }) {
        QtSurface page(Twips, Twips, 200, 100);
        page.setFontName(GetParam().font);
        page.setFontSize(points);
        EXPECT_DOUBLE_EQ(page.lineHeight(), points / 72 * 96 * Twips) << points;
        page.printText(Sample, true);
        EXPECT_DOUBLE_EQ(page.printY(), page.lineHeight()) << points;
    }
}

// The glyphs sit in their line: nothing above its top, nothing in the next.
// Bold as the page draws at the base size; at large sizes in the regular
// weight, since the bold made here grows glyphs upwards by a 24th of the em.
TEST_P(LegacyFace, GlyphsStayInsideTheirLine)
{
    for (const auto& [pixels, bold] : { std::pair { 16, true }, std::pair { 16, false }, std::pair { 48, false } }) {
        QtSurface page(Twips, Twips, 30 * pixels, 3 * pixels);
        page.setFontName(GetParam().font);
        page.setFontSize(pixels * 72 / 96.0);
        page.setBold(bold);
        page.setPrintY(pixels * Twips);
        page.printText(QStringLiteral("あいう漢字鬱ＡＢＣAgjy"), true);
        const auto [first, last] = inkedRows(page.flushedImage());
        EXPECT_GE(first, pixels) << pixels;
        EXPECT_LT(last, 2 * pixels) << pixels;
        EXPECT_GT(last, pixels * 7 / 4) << pixels; // drawn, with its baseline low in the line
    }
}

INSTANTIATE_TEST_SUITE_P(QtSurface, LegacyFace,
    testing::Values(FaceName { "MsGothic", QStringLiteral("ＭＳ ゴシック") },
        FaceName { "MsPGothic", QStringLiteral("ＭＳ Ｐゴシック") },
        FaceName { "MsGothicLatinUpperCase", QStringLiteral("MS GOTHIC") },
        FaceName { "MsPGothicLatinLowerCase", QStringLiteral("ms pgothic") },
        FaceName { "MsUiGothic", QStringLiteral("MS UI Gothic") },
        FaceName { "StandardGothic", QStringLiteral("標準ゴシック") },
        FaceName { "MsMincho", QStringLiteral("ＭＳ 明朝") },
        FaceName { "MsPMincho", QStringLiteral("ＭＳ Ｐ明朝") },
        FaceName { "MsMinchoLatin", QStringLiteral("MS Mincho") },
        FaceName { "MsPMinchoLatinUpperCase", QStringLiteral("MS PMINCHO") },
        FaceName { "StandardMincho", QStringLiteral("標準明朝") }),
    [](const testing::TestParamInfo<FaceName>& param) { return std::string(param.param.name); });

// A family named as Linux knows it draws with its own line height, leading
// and all, even where it stands in for a legacy face.
TEST_P(LinuxFace, KeepsItsOwnMetrics)
{
    QtSurface page(Twips, Twips, 200, 100);
    page.setFontName(GetParam().font);
    QFont font(GetParam().font);
    font.setPointSizeF(12);
    font.setBold(true);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    EXPECT_DOUBLE_EQ(page.lineHeight(), QFontMetricsF(font, &device).height() * Twips);
    EXPECT_NE(page.lineHeight(), 16 * Twips);
}

INSTANTIATE_TEST_SUITE_P(QtSurface, LinuxFace,
    testing::Values(FaceName { "IpaGothic", QStringLiteral("IPAGothic") },
        FaceName { "IpaMincho", QStringLiteral("IPAMincho") }, FaceName { "DejaVuSans", QStringLiteral("DejaVu Sans") }),
    [](const testing::TestParamInfo<FaceName>& param) { return std::string(param.param.name); });

// Widths are kept between calls: a text measured again after the font
// changed has the new font's width, as a surface that never measured it
// would give.
TEST(QtSurface, TextMeasuredAgainAfterAFontChangeHasTheNewFontsWidth)
{
    QtSurface page(Twips, Twips, 200, 100);
    page.setFontSize(12);
    const double small = page.textWidth(Sample);
    page.setFontSize(24);
    const double large = page.textWidth(Sample);
    EXPECT_GT(large, small);

    page.setFontName(QStringLiteral("DejaVu Serif"));
    page.setBold(false);
    QtSurface fresh(Twips, Twips, 200, 100);
    fresh.setFontSize(24);
    fresh.setFontName(QStringLiteral("DejaVu Serif"));
    fresh.setBold(false);
    EXPECT_EQ(page.textWidth(Sample), fresh.textWidth(Sample));
    EXPECT_EQ(page.textWidth(u"a"_qs), fresh.textWidth(u"a"_qs));
}

} // namespace tolve

/*
 * Checks that a page drawn at another device pixel ratio keeps the sizes and positions a story
 * sees, while its image holds more or fewer pixels. The tests give the same drawing to an ordinary
 * surface and a scaled one, then compare their flushed images, enlarging the ordinary one where a
 * match is due. Boxes and pictures must match pixel for pixel at whole ratios, so their shared
 * scene holds no text; text is held only to covering about the same place. Later tests change the
 * ratio or the page size after drawing, because the surface carries its ratio and its drawing
 * through both.
 */
#include "DeviceImages.h"
#include "drawing/LoadedPicture.h"
#include "drawing/QtSurface.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// Twips to a pixel: 1440 to the inch over 96 pixels to the inch. A twip coordinate below is a
// pixel count times this.
constexpr double Twips = 15;
const QString Sample = QStringLiteral("あいうABC漢字");

// A small picture whose every pixel differs from its neighbours, so that any
// blur or shift shows.
LoadedPicture checkers()
{
    QImage image(7, 5, QImage::Format_RGB32);
    // Neighbours differ in the parity of x + y, so one is full red and the other full blue. Green
    // rises by 40 a column or 50 a row, which also tells like cells apart: (1, 0) has 40 and (3,
    // 0) has 120.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 40 * x, 0) : qRgb(0, 50 * y, 255));
    }
    LoadedPicture picture(Twips, Twips);
    picture.setImage(QStringLiteral("checkers"), image);
    return picture;
}

// A page with a box and pictures copied and stretched, but no text, whose
// pixels therefore must not depend on the resolution they are drawn at.
void drawShapes(QtSurface& page)
{
    const LoadedPicture picture = checkers();
    page.setBackColor(0x204060);
    // Boxes take their corners in twips, copies and stretches their places in pixels. The stretch
    // below turns 7 x 5 into 21 x 10, three times across but only twice down.
    page.fillBox(10 * Twips, 5 * Twips, 40 * Twips, 30 * Twips, 0x00FF00);
    page.copyPicture(3, 2, 7, 5, picture, 0, 0);
    page.stretchPicture(50, 10, 21, 10, picture, 0, 0, 7, 5);
    page.copyPicture(95, 45, 7, 5, picture, 0, 0);
}

struct Ratio final {
    const char* name;
    double ratio;
};

class DevicePixelRatio : public testing::TestWithParam<Ratio> { };

// GoogleTest allows only letters, digits and underscores in these names, hence words and not
// figures such as 1.25.
std::string ratioName(const testing::TestParamInfo<Ratio>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(DevicePixelRatio, TheImageHoldsItsPixelsAndTheStoryMeasuresAsAtOne)
{
    const double ratio = GetParam().ratio;
    QtSurface one(Twips, Twips, 201, 99);
    QtSurface scaled(Twips, Twips, 201, 99);
    scaled.setDevicePixelRatio(ratio);

    EXPECT_EQ(scaled.devicePixelRatio(), ratio);
    // The odd sides make most ratios come out fractional, and a part of a pixel takes a whole one:
    // at 1.25, 251.25 x 123.75 becomes 252 x 124.
    EXPECT_EQ(scaled.flushedImage().size(), QSize(int(std::ceil(201 * ratio)), int(std::ceil(99 * ratio))));
    EXPECT_EQ(scaled.flushedImage().devicePixelRatio(), ratio);
    EXPECT_EQ(scaled.sizePixels(), QSize(201, 99));
    EXPECT_EQ(scaled.pageWidth(), one.pageWidth());
    EXPECT_EQ(scaled.pageHeight(), one.pageHeight());
    for (const double points : { 9.0, 12.0, 16.0, 30.0 }) {
        one.setFontSize(points);
        scaled.setFontSize(points);
        EXPECT_EQ(scaled.textWidth(Sample), one.textWidth(Sample)) << points;
        EXPECT_EQ(scaled.lineHeight(), one.lineHeight()) << points;
        // One page prints and then moves down in a separate call, the other moves down as part of
        // printing; both must end at the same height. The position adds up over the four font
        // sizes, so an early difference would carry on.
        one.printText(Sample, false);
        scaled.printText(Sample, true);
        one.nextLine();
        EXPECT_EQ(scaled.printY(), one.printY()) << points;
    }
}

INSTANTIATE_TEST_SUITE_P(QtSurface, DevicePixelRatio,
    testing::Values(Ratio { "Half", 0.5 }, Ratio { "One", 1 }, Ratio { "OneAndAQuarter", 1.25 },
        Ratio { "OneAndAHalf", 1.5 }, Ratio { "Two", 2 }, Ratio { "Three", 3 }),
    ratioName);

TEST(QtSurface, AtAWholeRatioBoxesAndPicturesAreTheirOneTimesPixelsEnlarged)
{
    QtSurface one(Twips, Twips, 120, 60);
    drawShapes(one);
    const QImage reference = one.flushedImage();
    // The ratio is set before anything is drawn, so the shapes are drawn at the higher resolution
    // directly and not resampled from a smaller image.
    for (const int ratio : { 2, 3 }) {
        QtSurface scaled(Twips, Twips, 120, 60);
        scaled.setDevicePixelRatio(ratio);
        drawShapes(scaled);
        EXPECT_EQ(plain(scaled.flushedImage()), enlarged(reference, ratio)) << ratio;
    }
}

TEST(QtSurface, AtAFractionalRatioPicturesAreScaledSmoothly)
{
    QImage stripes(8, 4, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    LoadedPicture picture(Twips, Twips);
    picture.setImage(QStringLiteral("stripes"), stripes);
    QtSurface page(Twips, Twips, 20, 10);
    page.setDevicePixelRatio(1.5);
    page.copyPicture(2, 2, 8, 4, picture, 0, 0);

    const QImage image = page.flushedImage();
    bool blended = false;
    // The copy covers page columns 2 to 9, which at 1.5 are device columns 3 to 14; row 5 lies
    // inside its device rows 3 to 8.
    for (int x = 3; x < 15; ++x) {
        const int grey = qRed(image.pixel(x, 5));
        // The stripes are pure black and white, so a grey between these bounds can only come from
        // mixing neighbours.
        blended = blended || (grey > 20 && grey < 235);
    }
    EXPECT_TRUE(blended) << "nearest-neighbour at 1.5 makes every other stripe twice as wide";
}

TEST(QtSurface, TextAtTwoIsRasterisedAtDeviceResolutionInTheSamePlace)
{
    QtSurface one(Twips, Twips, 160, 40);
    QtSurface two(Twips, Twips, 160, 40);
    two.setDevicePixelRatio(2);
    for (QtSurface* page : { &one, &two }) {
        page->setPrintX(5 * Twips);
        page->setPrintY(5 * Twips);
        page->printText(Sample, true);
    }
    const QImage sharp = plain(two.flushedImage());
    const QImage doubled = enlarged(one.flushedImage(), 2);
    ASSERT_EQ(sharp.size(), doubled.size());
    // A doubled 1x glyph is made of 2 x 2 squares of one colour; a glyph
    // drawn at 2x has edges inside them.
    EXPECT_GT(splitSquares(sharp), 100);
    // Halved again, the sharp text covers about what the 1x text covers.
    const QImage halved = sharp.scaled(one.flushedImage().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int inkOne = 0;
    int inkBoth = 0;
    for (int y = 0; y < halved.height(); ++y) {
        for (int x = 0; x < halved.width(); ++x) {
            const bool oneInked = qGray(one.flushedImage().pixel(x, y)) < 128;
            inkOne += oneInked;
            // The limit is looser here, since smoothing lightens the edges of strokes.
            inkBoth += oneInked && qGray(halved.pixel(x, y)) < 200;
        }
    }
    // Enough ink is needed first for the share below to mean anything: of 60 dark pixels, at least
    // 49 must be inked in both.
    ASSERT_GT(inkOne, 50);
    EXPECT_GT(inkBoth, inkOne * 8 / 10);
}

TEST(QtSurface, ANewRatioResamplesWhatIsDrawnAndDrawsOnAtIt)
{
    QtSurface one(Twips, Twips, 120, 60);
    drawShapes(one);
    QtSurface page(Twips, Twips, 120, 60);
    drawShapes(page);
    // Set after drawing, so the existing pixels themselves must be enlarged, each to a 2 x 2
    // square.
    page.setDevicePixelRatio(2);
    EXPECT_EQ(plain(page.flushedImage()), enlarged(one.flushedImage(), 2));

    // Drawing goes on at the new resolution, and the ratio outlives resizes.
    page.resize(130, 70);
    EXPECT_EQ(page.flushedImage().size(), QSize(260, 140));
    // Colours are 0xBBGGRR, as stories write them.
    page.fillBox(120 * Twips, 65 * Twips, 129 * Twips, 69 * Twips, 0x0000FF);
    // The box starts at page pixel (120, 65), so at device pixel (240, 130). The column before it
    // still shows the back colour 0x204060, whose red is the low byte 0x60.
    EXPECT_EQ(page.flushedImage().pixel(240, 130), qRgb(255, 0, 0));
    EXPECT_EQ(page.flushedImage().pixel(239, 130), qRgb(0x60, 0x40, 0x20));

    page.setDevicePixelRatio(1);
    EXPECT_EQ(page.flushedImage().size(), QSize(130, 70));
    EXPECT_EQ(page.flushedImage().pixel(125, 67), qRgb(255, 0, 0));
}

TEST(QtSurface, ARatioThatWouldPassTheLargestSideIsLoweredToFit)
{
    QtSurface page(Twips, Twips, QtSurface::MaxSide, 100);
    page.setDevicePixelRatio(2);
    // MaxSide is 8192, so twice that width cannot be had and the ratio falls to 1.
    EXPECT_EQ(page.devicePixelRatio(), 1);
    EXPECT_EQ(page.flushedImage().width(), QtSurface::MaxSide);

    page.resize(2048, 100);
    EXPECT_EQ(page.devicePixelRatio(), 2) << "the ratio asked for comes back once the page fits";
    page.setDevicePixelRatio(8);
    // 2048 x 8 would be 16384, so the ratio is held at 8192 / 2048 = 4, and the height follows it:
    // 100 x 4 = 400.
    EXPECT_EQ(page.devicePixelRatio(), 4);
    EXPECT_EQ(page.flushedImage().size(), QSize(QtSurface::MaxSide, 400));
}

} // namespace tolve

/*
 * Checks the two ways of saving pixels: a cap on the longest side of a page's image, and a limit
 * on the size a picture is decoded to. In both, what is stored shrinks while sizes and coordinates
 * stay those of the full page or picture. The page tests compare the image with the reported
 * sizes, and the picture tests write a two-coloured bitmap, load it under a limit and copy parts
 * of it to a page.
 */
#include "FileBytes.h"
#include "drawing/LoadedPicture.h"
#include "drawing/QtSurface.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

constexpr double Twips = 15;

struct PageCap final {
    const char* name;
    QSize page;
    double ratio;
    int maxSide;
    // The image size expected in device pixels, after both the ratio and the cap.
    QSize image;
};

class PageAtMostSide : public testing::TestWithParam<PageCap> {};

// However large the story makes the page, the image stays within the cap,
// and the story measures the page as ever.
TEST_P(PageAtMostSide, KeepsTheImageWithinItAndTheStorysSizes)
{
    const PageCap& cap = GetParam();
    QtSurface page(Twips, Twips, 100, 100);
    page.setMaxDeviceSide(cap.maxSide);
    page.setDevicePixelRatio(cap.ratio);
    page.resize(cap.page.width(), cap.page.height());
    page.setBackColor(0x00FF00);
    EXPECT_EQ(page.flushedImage().size(), cap.image);
    EXPECT_EQ(page.sizePixels(), cap.page);
    EXPECT_EQ(page.pageWidth(), cap.page.width() * Twips);
    // The last pixel shows that the back colour reaches the far corner of the reduced image.
    EXPECT_EQ(page.flushedImage().pixel(cap.image.width() - 1, cap.image.height() - 1), qRgb(0, 255, 0));
}

// The cap lowers the ratio for both sides alike. ScaledPageHeldToo would be 1600 wide at 2, so its
// ratio becomes 1024 / 800 = 1.28 and its height 512. ThinStrip's height comes to about 0.68 of a
// pixel and must still give one row.
const PageCap Caps[] = {
    { "HugePage", QSize(8192, 8192), 1, 1024, QSize(1024, 1024) },
    { "OrdinaryPageAsItIs", QSize(640, 480), 1, 1024, QSize(640, 480) },
    { "ThinStrip", QSize(3000, 2), 1, 1024, QSize(1024, 1) },
    { "ScaledPageHeldToo", QSize(800, 400), 2, 1024, QSize(1024, 512) },
};

INSTANTIATE_TEST_SUITE_P(Drawing, PageAtMostSide, testing::ValuesIn(Caps),
    [](const testing::TestParamInfo<PageCap>& tested) { return std::string(tested.param.name); });

TEST(PageAtMostSide, APageMadeSmallAgainGetsItsFullResolutionBack)
{
    QtSurface page(Twips, Twips, 8192, 8192);
    page.setMaxDeviceSide(1024);
    // 1024 / 8192; the ratio reported is the lowered one, not the 1 the page began with.
    EXPECT_EQ(page.devicePixelRatio(), 0.125);
    page.resize(640, 480);
    EXPECT_EQ(page.devicePixelRatio(), 1);
    EXPECT_EQ(page.flushedImage().size(), QSize(640, 480));
}

// A picture red on its left half and blue on its right.
QString writeHalves(const QTemporaryDir& dir, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // BMP keeps the colours exactly, so the tests can compare pure red and blue after loading.
    image.save(&buffer, "BMP");
    const QString path = dir.filePath(QStringLiteral("halves.bmp"));
    writeBytes(path, bytes);
    // The file goes when the directory object does, so the caller must keep that alive until the
    // picture is loaded.
    return path;
}

TEST(LimitedDecoding, DecodesFewerPixelsAndCopiesInThePicturesOwn)
{
    const QTemporaryDir dir;
    const QString path = writeHalves(dir, QSize(600, 300));
    LoadedPicture picture(Twips, Twips);
    // Set before loading, as it governs the decoding: the longer side, 600, is brought down to
    // 300, which halves the height too.
    picture.limitDecoding(300);
    ASSERT_TRUE(picture.load(path));
    EXPECT_EQ(picture.size(), QSize(600, 300));
    EXPECT_EQ(picture.image().size(), QSize(300, 150));
    EXPECT_EQ(picture.scale(), 0.5);
    EXPECT_EQ(picture.widthTwips(), 600 * Twips);

    QtSurface page(Twips, Twips, 600, 300);
    page.setBackColor(0xFFFFFF);
    // The right half only, at the page's left.
    page.copyPicture(0, 0, 300, 300, picture, 300, 0);
    // The source column 300 counts in the picture's own 600 columns. Taken as a decoded column it
    // would lie past the last one, 299.
    EXPECT_EQ(page.flushedImage().pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(page.flushedImage().pixel(290, 290), qRgb(0, 0, 255));
    EXPECT_EQ(page.flushedImage().pixel(310, 10), qRgb(255, 255, 255));
    // Stretched to the whole page, each half covers its half.
    page.stretchPicture(0, 0, 600, 300, picture, 0, 0, 300, 300);
    // The source is the left 300 of 600 columns, all red, so red reaches both ends of the page.
    // Taken as decoded columns, 300 would be the whole width and bring in the blue.
    EXPECT_EQ(page.flushedImage().pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(page.flushedImage().pixel(590, 290), qRgb(255, 0, 0));
}

TEST(LimitedDecoding, APictureWithinTheLimitIsDecodedWhole)
{
    const QTemporaryDir dir;
    const QString path = writeHalves(dir, QSize(200, 100));
    LoadedPicture picture(Twips, Twips);
    picture.limitDecoding(300);
    ASSERT_TRUE(picture.load(path));
    EXPECT_EQ(picture.image().size(), QSize(200, 100));
    // The limit only reduces: 200 is below 300, and the picture is not enlarged to meet it.
    EXPECT_EQ(picture.scale(), 1);
}

} // namespace

} // namespace tolve

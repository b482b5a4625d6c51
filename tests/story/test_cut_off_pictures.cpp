// A picture file cut off in the middle (a download broken off, an archive
// unpacked from a damaged disk) is still decoded as far as it goes by some
// of Qt's decoders, which leave the rest of the image as they found the
// memory: a page showing it would differ from run to run.
#include "PictureBytes.h"
#include "StoryHarness.h"

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace tolve {

namespace {

constexpr int Side = 64;

QByteArray encoded(const char* format)
{
    QImage image(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    }
    return pictureBytes(image, format);
}

// Leaves memory of the size a decoded picture takes, freed and full of one
// byte, where the next image is likely to be put.
void leaveFreedMemoryOf(char byte)
{
    constexpr std::size_t PictureBytes = std::size_t(Side) * Side * 4;
    std::vector<void*> blocks;
    for (int i = 0; i < 16; ++i) {
        void* block = std::malloc(PictureBytes);
        std::memset(block, byte, PictureBytes);
        blocks.push_back(block);
    }
    for (void* block : blocks)
        std::free(block);
}

struct CutOffPicture final {
    const char* name;
    const char* format;
    // How much of the file is left.
    double kept;
};

void PrintTo(const CutOffPicture& picture, std::ostream* out)
{
    *out << picture.name;
}

class CutOffPictureOf : public testing::TestWithParam<CutOffPicture> {};

// The page of a story showing the cut-off picture, decoded afresh.
QImage pageShowing(const QByteArray& file, char leftover)
{
    SessionCaches caches;
    caches.keepPictures = false;
    StoryHarness story(caches);
    story.write(QStringLiteral("p.img"), file);
    story.setStory({ "color=FFFFFF,0000FF", "cls", "vpic=p.img,10,10" });
    leaveFreedMemoryOf(leftover);
    story.turn();
    return story.page.flushedImage().copy();
}

TEST_P(CutOffPictureOf, DrawsTheSamePageOnEveryRun)
{
    const QByteArray whole = encoded(GetParam().format);
    const QByteArray cut = whole.left(qsizetype(whole.size() * GetParam().kept));
    const QImage first = pageShowing(cut, '\x11');
    const QImage second = pageShowing(cut, '\x77');
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first == second);
    // No byte left in memory reaches the page.
    for (const QRgb leftover : { qRgb(0x11, 0x11, 0x11), qRgb(0x77, 0x77, 0x77) }) {
        SCOPED_TRACE(testing::Message() << "leftover " << std::hex << leftover);
        [&] {
            for (int y = 0; y < first.height(); ++y) {
                for (int x = 0; x < first.width(); ++x)
                    ASSERT_NE(first.pixel(x, y) & 0xFFFFFF, leftover & 0xFFFFFF) << x << "," << y;
            }
        }();
    }
}

const CutOffPicture CutOffPictures[] = {
    // A bitmap of 16 x 16 pixels cut to 102 bytes: its header and a row.
    { "BitmapOfOneRow", "BMP", 102.0 / (54 + 16 * 16 * 3) },
    { "BitmapCutInHalf", "BMP", 0.5 },
    { "BitmapCutNearItsEnd", "BMP", 0.95 },
    { "PngCutInHalf", "PNG", 0.5 },
    { "PngCutNearItsEnd", "PNG", 0.95 },
    { "JpegCutInHalf", "JPEG", 0.5 },
    { "JpegCutNearItsEnd", "JPEG", 0.9 },
};

INSTANTIATE_TEST_SUITE_P(Story, CutOffPictureOf, testing::ValuesIn(CutOffPictures),
    [](const testing::TestParamInfo<CutOffPicture>& tested) { return std::string(tested.param.name); });

} // namespace

} // namespace tolve

// The picture loader on any bytes, under any of the names a story gives its
// pictures. A picture whose header claims more pixels than the largest page
// is refused; whatever is loaded fits a page surface, has the surface's
// format and the size in twips its pixels give, and repeats into a block no
// larger than asked for. The story target leaves such large claims out, so
// only this target reaches the refusal.
//
// Inputs whose header claims more than a megapixel but no more than a page
// holds are left out: such pictures are only slow to decode, and once the
// corpus held a few, they took most of the time. A claim of little or
// nothing still goes through whole, since frames that decode larger than
// the header claims are what the size checks are for.
//
// Input: a byte choosing the file name's suffix, two bytes for a repeat,
// then the file.
#include "FuzzApp.h"
#include "FuzzInput.h"
#include "PictureClaims.h"

#include "drawing/LoadedPicture.h"

#include <algorithm>

namespace tolve {

namespace {

// Upper- and lower-case names, and one without a suffix: whatever the name
// says, the loader must go by the bytes.
const char* const Names[] = { "p.bmp", "P.BMP", "p.png", "p.gif", "p.jpg", "p.ico", "p.ppm", "p" };

constexpr double TwipsPerPixel = 15;
constexpr qint64 MaxFuzzedPixels = qint64(1024) * 1024;
constexpr int MaxBlockWidth = 64;
constexpr int MaxBlockHeight = 48;

qint64 pixels(QSize size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

void checkLoaded(const LoadedPicture& load, bool loaded)
{
    if (loaded == load.isEmpty())
        fuzzFailure("the loader's answer and its surface disagree");
    if (!loaded)
        return;
    const QImage& image = load.image();
    if (pixels(image.size()) > LoadedPicture::MaxPixels)
        fuzzFailure("a picture larger than a page was loaded");
    if (image.format() != QImage::Format_RGB32)
        fuzzFailure("a loaded picture is not in the surface's format");
    if (load.widthTwips() != image.width() * TwipsPerPixel || load.heightTwips() != image.height() * TwipsPerPixel)
        fuzzFailure("the size in twips is not the pixels' size");
}

void checkRepeat(LoadedPicture& load, uint8_t times, uint8_t cell)
{
    const int timesX = 1 + times % 16;
    const int timesY = 1 + times / 16;
    const int cellWidth = 1 + cell % 16;
    const int cellHeight = 1 + cell / 16;
    // Every tile at its own place, as tiles of a whole size are laid out.
    QList<int> lefts;
    for (int k = 0; k < timesX; ++k)
        lefts << k * cellWidth;
    QList<int> tops;
    for (int j = 0; j < timesY; ++j)
        tops << j * cellHeight;
    load.repeat(lefts, tops, cellWidth, cellHeight, MaxBlockWidth, MaxBlockHeight);
    const QSize expected(std::min(timesX * cellWidth, MaxBlockWidth), std::min(timesY * cellHeight, MaxBlockHeight));
    if (load.image().size() != expected)
        fuzzFailure("a repeated picture is not the block asked for");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString name = QString::fromLatin1(Names[input.byte() % std::size(Names)]);
    const uint8_t times = input.byte();
    const uint8_t cell = input.byte();
    const QByteArray file = input.rest();
    // Asked of the bytes in memory: asking it of the file by its name cost
    // a sixth of the time, in opening the file and in picking a reader by
    // the suffix first.
    const qint64 claimed = claimedPixels(file);
    if (claimed > MaxFuzzedPixels && claimed <= LoadedPicture::MaxPixels)
        return 0;
    const bool claimsTooMany = claimed > LoadedPicture::MaxPixels;
    const QString path = writeScratchFile(name, file);
    LoadedPicture load(TwipsPerPixel, TwipsPerPixel);
    const bool loaded = load.load(path);
    if (loaded && claimsTooMany)
        fuzzFailure("a picture claiming more pixels than a page was not refused");
    checkLoaded(load, loaded);
    if (loaded)
        checkRepeat(load, times, cell);
    return 0;
}

} // namespace tolve

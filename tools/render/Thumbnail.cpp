#include "Thumbnail.h"

#include "RenderOptions.h"
#include "ThumbnailProcess.h"
#include "base/Paths.h"
#include "base/ReplaceFile.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The page's resolution is lowered below the window's only past this many
// pixels a side, or twice the thumbnail's, so ordinary pages are drawn as
// they always were; beyond it a page costs what one of this size does.
constexpr int MinPageSide = 1024;
// Pictures are decoded whole up to this many pixels a side.
constexpr int MinPictureSide = 2048;
// What decoding one picture may take; with the page and Qt's own it keeps a
// thumbnail well under 300 MiB.
constexpr int PictureMebibytes = 128;

// A colour's channels while pixels are summed.
struct Rgbf final {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Each pixel of the result is the mean of the image's pixels its area
// covers. Done on this thread: Qt's smooth scaling waits for worker threads
// that a bounded process may not be able to start.
QImage AreaAverage(const QImage& image, QSize size)
{
    const int width = image.width();
    const int height = image.height();
    const double stepX = double(width) / size.width();
    const double stepY = double(height) / size.height();
    // Across first, into rows of the new width.
    std::vector<Rgbf> rows(std::size_t(height) * size.width());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double from = x * stepX;
            const double to = from + stepX;
            Rgbf sum;
            for (int i = int(from); i < width && i < to; ++i) {
                const double weight = std::min<double>(i + 1, to) - std::max<double>(i, from);
                const QRgb pixel = image.pixel(i, y);
                sum.r += weight * qRed(pixel);
                sum.g += weight * qGreen(pixel);
                sum.b += weight * qBlue(pixel);
            }
            rows[std::size_t(y) * size.width() + x] = { sum.r / stepX, sum.g / stepX, sum.b / stepX };
        }
    }
    QImage shrunk(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const double from = y * stepY;
        const double to = from + stepY;
        for (int x = 0; x < size.width(); ++x) {
            Rgbf sum;
            for (int j = int(from); j < height && j < to; ++j) {
                const double weight = std::min<double>(j + 1, to) - std::max<double>(j, from);
                const Rgbf& part = rows[std::size_t(j) * size.width() + x];
                sum.r += weight * part.r;
                sum.g += weight * part.g;
                sum.b += weight * part.b;
            }
            const auto channel = [stepY](double value) { return int(std::clamp(std::lround(value / stepY), 0L, 255L)); };
            shrunk.setPixel(x, y, qRgb(channel(sum.r), channel(sum.g), channel(sum.b)));
        }
    }
    return shrunk;
}

QImage Shrunk(const QImage& page, QSize size, bool threadsWork)
{
    if (size == page.size())
        return page;
    if (!threadsWork)
        return AreaAverage(page, size);
    return page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The standard asks for 8 bits a channel with an alpha channel, whatever
// the display's depth made of the page. The page is shrunk first, so that a
// page as large as a story can make it is not copied whole once more.
QByteArray PngOf(const QImage& page, int side, bool threadsWork)
{
    const QSize size = ThumbnailSize(page.size(), side);
    const QImage shrunk = Shrunk(page, size, threadsWork);
    // Opaque pixels are the same in both formats; taking them as they are
    // needs no conversion, which Qt would hand to its worker threads.
    QImage thumbnail = shrunk.format() == QImage::Format_RGB32 ? shrunk : shrunk.convertToFormat(QImage::Format_ARGB32);
    thumbnail.reinterpretAsFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// A folder the disk would not confirm still holds the whole new file; a
// file manager reads it at once, so it is as good as written.
bool InPlace(SaveResult saved)
{
    return saved || saved.failure == SaveFailure::FolderNotSynced;
}

} // namespace

QSize ThumbnailSize(QSize page, int side)
{
    if (page.width() <= side && page.height() <= side)
        return page;
    return page.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void LimitForThumbnail(HeadlessSetup& setup, int side)
{
    const qint64 twice = qint64(side) * 2;
    setup.maxDeviceSide = int(std::min<qint64>(std::max<qint64>(twice, MinPageSide), QtSurface::MaxSide));
    setup.maxPictureSide = int(std::min<qint64>(std::max<qint64>(twice, MinPictureSide), QtSurface::MaxSide));
    setup.maxPictureMebibytes = PictureMebibytes;
    // A cache would only keep a picture beside the next one; a single page
    // gains nothing by it.
    setup.keepPictures = false;
    setup.confineToStoryFolder = true;
}

int WriteThumbnail(HeadlessViewer& viewer, const RenderOptions& options)
{
    const bool threadsWork = ImageThreadsWork();
    if (!viewer.Turn()) {
        std::fprintf(stderr, "tolve-render: cannot read %s\n", qUtf8Printable(DisplayPath(options.story)));
        return 2;
    }
    const QByteArray png = PngOf(viewer.ShownPage(), options.thumbnailSize, threadsWork);
    if (png.isEmpty() || !InPlace(ReplaceFile(options.thumbnailOut, png))) {
        std::fprintf(stderr, "tolve-render: cannot write %s\n", qUtf8Printable(DisplayPath(options.thumbnailOut)));
        return 1;
    }
    return 0;
}

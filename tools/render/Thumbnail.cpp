#include "Thumbnail.h"

#include "RenderOptions.h"
#include "ThumbnailProcess.h"
#include "base/Paths.h"
#include "base/ReplaceFile.h"
#include "drawing/AreaAverage.h"
#include "drawing/ImageAllocation.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <new>

namespace tolve {

namespace {

// The page's resolution is lowered below the window's only past this many
// pixels a side, or twice the thumbnail's, so ordinary pages are drawn as
// they always were; beyond it a page costs what one of this size does.
constexpr int MinPageSide = 1024;
// Pictures are decoded whole up to this many pixels a side.
constexpr int MinPictureSide = 2048;
// Qt's PNG quality for zlib level 3, written without row filters. On the
// demo's nine pages it took a fifth less time than Qt's default (level 6,
// filtered), by then a quarter of a thumbnail's work, for about the same
// bytes in all: a quarter fewer for pages of text, more by half for a page
// that is mostly picture. docs/performance.md has the figures.
constexpr int PngQuality = 60;

QImage shrunk(const QImage& page, QSize size, bool threadsWork)
{
    if (size == page.size())
        return page;
    if (!threadsWork)
        return areaAverage(page, size);
    return page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The standard asks for 8 bits a channel with an alpha channel, whatever
// the display's depth made of the page. The page is shrunk first, so that a
// page as large as a story can make it is not copied whole once more.
QByteArray pngOf(const QImage& page, int side, bool threadsWork)
{
    const QSize size = thumbnailSize(page.size(), side);
    const QImage small = shrunk(page, size, threadsWork);
    // Opaque pixels are the same in both formats; taking them as they are
    // needs no conversion, which Qt would hand to its worker threads.
    QImage thumbnail = small.format() == QImage::Format_RGB32 ? small : small.convertToFormat(QImage::Format_ARGB32);
    thumbnail.reinterpretAsFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "PNG", PngQuality))
        return {};
    return bytes;
}

// A folder the disk would not confirm still holds the whole new file; a
// file manager reads it at once, so it is as good as written.
bool inPlace(SaveResult saved)
{
    return saved || saved.failure == SaveFailure::FolderNotSynced;
}

} // namespace

QSize thumbnailSize(QSize page, int side)
{
    if (page.width() <= side && page.height() <= side)
        return page;
    return page.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void limitForThumbnail(HeadlessSetup& setup, int side)
{
    const qint64 twice = qint64(side) * 2;
    setup.maxDeviceSide = int(std::min<qint64>(std::max<qint64>(twice, MinPageSide), QtSurface::MaxSide));
    setup.maxPictureSide = int(std::min<qint64>(std::max<qint64>(twice, MinPictureSide), QtSurface::MaxSide));
    // A cache would only keep a picture beside the next one; a single page
    // gains nothing by it.
    setup.caches.keepPictures = false;
    setup.confineToStoryFolder = true;
}

int writeThumbnail(HeadlessViewer& viewer, const RenderOptions& options)
{
    const bool threadsWork = imageThreadsWork();
    QByteArray png;
    // Memory the cap leaves no room for ends the thumbnail as every other
    // limit does: with status 1, and before any file is made. A picture or
    // page whose pixels could not be had was drawn as nothing, and such a
    // page is not the story's.
    try {
        if (!viewer.turn() || !viewer.lastTurnReadWhole()) {
            std::fprintf(stderr, "tolve-render: cannot read %s\n", qUtf8Printable(displayPath(options.story)));
            return 2;
        }
        png = pngOf(viewer.shownPage(), options.thumbnailSize, threadsWork);
    } catch (const std::bad_alloc&) {
        png.clear();
    }
    if (imageAllocationFailed() || png.isEmpty()) {
        std::fprintf(stderr, "tolve-render: out of memory drawing %s\n", qUtf8Printable(displayPath(options.story)));
        return 1;
    }
    if (!inPlace(replaceFile(options.thumbnailOut, png))) {
        std::fprintf(stderr, "tolve-render: cannot write %s\n", qUtf8Printable(displayPath(options.thumbnailOut)));
        return 1;
    }
    return 0;
}

} // namespace tolve

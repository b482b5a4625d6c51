#include "Thumbnail.h"

#include "RenderOptions.h"
#include "base/Paths.h"
#include "base/ReplaceFile.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>

namespace {

// The standard asks for 8 bits a channel with an alpha channel, whatever
// the display's depth made of the page. The page is shrunk first, so that a
// page as large as a story can make it is not copied whole once more.
QByteArray PngOf(const QImage& page, int side)
{
    const QSize size = ThumbnailSize(page.size(), side);
    const QImage shrunk = size == page.size() ? page : page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage thumbnail = shrunk.convertToFormat(QImage::Format_ARGB32);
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

int WriteThumbnail(HeadlessViewer& viewer, const RenderOptions& options)
{
    if (!viewer.Turn()) {
        std::fprintf(stderr, "tolve-render: cannot read %s\n", qUtf8Printable(DisplayPath(options.story)));
        return 2;
    }
    const QByteArray png = PngOf(viewer.ShownPage(), options.thumbnailSize);
    if (png.isEmpty() || !InPlace(ReplaceFile(options.thumbnailOut, png))) {
        std::fprintf(stderr, "tolve-render: cannot write %s\n", qUtf8Printable(DisplayPath(options.thumbnailOut)));
        return 1;
    }
    return 0;
}

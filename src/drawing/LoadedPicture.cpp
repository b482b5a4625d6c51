#include "drawing/LoadedPicture.h"

#include "base/FolderConfinement.h"
#include "base/RegularFile.h"
#include "drawing/AreaAverage.h"
#include "drawing/ImageAllocation.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace tolve {

namespace {

// The size a picture of size is decoded at to keep within maxSide pixels a
// side; its own size when it does.
QSize decodedSize(QSize size, int maxSide)
{
    const int longest = std::max(size.width(), size.height());
    if (maxSide <= 0 || longest <= maxSide)
        return size;
    const double scale = double(maxSide) / longest;
    return QSize(std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale))));
}

// The decoders' own limit on the pixels of one picture, in mebibytes.
constexpr int AllocationLimitMib = int(LoadedPicture::MaxPixels * 4 / (1024 * 1024));

// Whether the decoder would take an image of size and format: one past its
// limit is refused by it, not made here first.
bool decoderTakes(QSize size, QImage::Format format)
{
    if (!size.isValid() || format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return false;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64(size.width()) * depth + 31) / 32 * 4 * size.height() <= qint64(AllocationLimitMib) << 20;
}

// The format the decoder will make the picture in, where it can tell it
// beforehand. The JPEG decoder fills what a cut-off file lacks itself, and
// for a cut-off header tells a format it never set; a reader that found no
// decoder for the bytes tells none either.
QImage::Format formatToFill(QImageReader& reader, QSize size)
{
    const QByteArray decoder = reader.format();
    if (!size.isValid() || decoder.isEmpty() || decoder == "jpeg")
        return QImage::Format_Invalid;
    return reader.imageFormat();
}

// Decodes the picture into an image filled beforehand where the decoder
// says what it will make: a decoder that stops short of the file's last row
// (a cut-off bitmap) leaves the rest of the image as it found it, so what
// the file lacks is black on every run rather than leftover memory. A null
// image when the picture cannot be read or its pixels cannot be had.
QImage decodedPicture(QImageReader& reader, QSize size)
{
    QImage image;
    const QImage::Format format = formatToFill(reader, size);
    if (decoderTakes(size, format)) {
        image = allocatedImage(size, format);
        if (image.isNull())
            return {};
        image.fill(0);
    }
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

bool LoadedPicture::load(const QString& path, const FolderConfinement* within)
{
    m_path = path;
    m_image = QImage();
    m_size = QSize();
    m_scale = 1;
    // The file is opened by its own bytes and only when it is a regular
    // file: a name that is not UTF-8 is beyond Qt's own file names, and a
    // FIFO would keep the reader waiting.
    const int descriptor = within ? within->open(path) : openRegularFile(path);
    if (descriptor < 0)
        return false;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    // The content decides the format, so a picture whose extension belies
    // it (a PNG named .bmp) is still read.
    QImageReader reader(&file);
    // Refuse pictures whose pixels alone would take gigabytes, by what the
    // header claims: a GIF's frames can claim more than the decoder then
    // allocates within its limit, and such a picture is refused all the same.
    const QSize claimed = reader.size();
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > MaxPixels)
        return false;
    reader.setAllocationLimit(AllocationLimitMib);
    const QSize decoded = claimed.isValid() ? decodedSize(claimed, m_maxSide) : claimed;
    // JPEG's decoder skips the detail a smaller size cannot show. Others that
    // take a smaller size decode whole and then scale smoothly, through a
    // 32-bit copy and Qt's worker threads; those are shrunk here instead.
    const bool decoderScales = decoded != claimed && reader.format() == "jpeg";
    if (decoderScales)
        reader.setScaledSize(decoded);
    QImage image = decodedPicture(reader, decoderScales ? decoded : claimed);
    if (image.isNull())
        return false;
    // A header may claim another size than the decoder gives (a GIF's screen
    // against its frame): the picture is what was decoded, unless the
    // decoder was asked for fewer pixels than the header's.
    const QSize size = decoderScales ? claimed : image.size();
    if (const QSize fewer = decodedSize(image.size(), m_maxSide); fewer != image.size()) {
        image = areaAverage(image, fewer);
    } else if (image.format() != QImage::Format_RGB32) {
        image = checkedImage(image.convertToFormat(QImage::Format_RGB32));
    }
    // Pixels that could not be had make a missing picture.
    if (image.isNull())
        return false;
    m_size = size;
    m_scale = double(image.width()) / size.width();
    if (image.size() != size)
        image.setDevicePixelRatio(m_scale);
    m_image = std::move(image);
    return true;
}

void LoadedPicture::setImage(const QString& path, const QImage& image)
{
    m_path = path;
    m_image = image;
    m_size = image.size();
    m_scale = 1;
}

namespace {

// Whether cells of this size at these places leave no gap in 0 .. extent.
bool cellsCover(const QList<int>& places, int cell, int extent)
{
    int covered = 0;
    for (const int place : places) {
        if (place > covered)
            return false;
        covered = std::max(covered, place + cell);
    }
    return covered >= extent;
}

} // namespace

void LoadedPicture::repeat(
    const QList<int>& lefts, const QList<int>& tops, int cellWidth, int cellHeight, int maxWidth, int maxHeight)
{
    if (m_image.isNull() || lefts.isEmpty() || tops.isEmpty() || cellWidth < 1 || cellHeight < 1)
        return;
    const int width = int(std::clamp<qint64>(qint64(lefts.back()) + cellWidth, 1, std::max(maxWidth, 1)));
    const int height = int(std::clamp<qint64>(qint64(tops.back()) + cellHeight, 1, std::max(maxHeight, 1)));
    // Gaps stay transparent, so that copying the block leaves what is under
    // them as copying its tiles one by one would.
    const bool opaque
        = !m_image.hasAlphaChannel() && cellsCover(lefts, cellWidth, width) && cellsCover(tops, cellHeight, height);
    // A picture decoded at fewer pixels makes a block of as few: the painter
    // places the cells in the picture's own pixels all the same.
    QImage block = allocatedImage(QSize(int(std::ceil(width * m_scale - 1e-9)), int(std::ceil(height * m_scale - 1e-9))),
        opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A block whose pixels cannot be had leaves no picture to copy.
    if (block.isNull()) {
        m_image = QImage();
        return;
    }
    if (m_scale != 1)
        block.setDevicePixelRatio(m_scale);
    if (!opaque)
        block.fill(Qt::transparent);
    QPainter painter(&block);
    if (opaque)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const int top : tops) {
        if (top >= height)
            break;
        for (const int left : lefts) {
            if (left >= width)
                break;
            painter.drawImage(QRect(left, top, cellWidth, cellHeight), m_image);
        }
    }
    painter.end();
    m_image = std::move(block);
    m_size = QSize(width, height);
}

} // namespace tolve

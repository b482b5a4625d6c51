/*
 * Asks a Qt image reader over memory for a picture's size.
 */
#include "PictureClaims.h"

#include <QBuffer>
#include <QImageReader>

namespace tolve {

qint64 claimedPixels(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    // Widened before multiplying: 65536 x 65536 overflows an int.
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

} // namespace tolve

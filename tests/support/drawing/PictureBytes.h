#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace tolve {

// The bytes of a Windows bitmap of one colour, for tests that write picture
// files themselves.
inline QByteArray bitmap(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace tolve

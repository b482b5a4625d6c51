#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace tolve {

// The bytes of the image in a file of format ("BMP", "PNG", "JPEG"), for
// tests that write picture files themselves.
inline QByteArray pictureBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The bytes of a Windows bitmap of one colour.
inline QByteArray bitmap(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return pictureBytes(image, "BMP");
}

} // namespace tolve

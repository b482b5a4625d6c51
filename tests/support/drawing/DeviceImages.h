#pragma once

#include <QImage>

namespace tolve {

// Pages drawn at a device pixel ratio, compared pixel by pixel.

// The image's pixels as 32-bit RGB at a ratio of 1, so that images of any
// format and ratio compare by their pixels alone.
inline QImage plain(const QImage& image)
{
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

// Each pixel made a square of ratio x ratio pixels of its colour.
inline QImage enlarged(const QImage& image, int ratio)
{
    return plain(image).scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Squares of 2 x 2 pixels that hold more than one colour: none in a picture
// enlarged from half its size, many where text was drawn at full size.
inline int splitSquares(const QImage& image)
{
    int split = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            split += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner;
        }
    }
    return split;
}

} // namespace tolve

#pragma once

#include <QImage>

namespace tolve {

// Whether anything but white shows on the picture.
inline bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
        }
    }
    return false;
}

} // namespace tolve

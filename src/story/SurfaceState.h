#pragma once

#include "drawing/Color.h"

#include <QString>

namespace tolve {

class Surface;

// What the page surface carries from one page to the next besides its
// pixels: its font, colours and print position, and the size and
// resolution it draws at.
struct SurfaceState final {
    QString fontName;
    double fontSize = 0;
    BgrColor textColor = 0;
    BgrColor backColor = 0;
    double printX = 0;
    double printY = 0;
    double pageWidth = 0;
    double pageHeight = 0;
    double devicePixelRatio = 1;
    int bitsPerPixel = 0;

    bool operator==(const SurfaceState&) const = default;
};

SurfaceState surfaceStateOf(const Surface& page);

} // namespace tolve

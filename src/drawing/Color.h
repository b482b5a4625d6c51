#pragma once

#include <QColor>
#include <cstdint>

namespace tolve {

// A colour as stories and the toolkit write it: 24 bits, red in the lowest
// byte, green in the next, blue in the third.
using Rgb = uint32_t;

inline QColor toQColor(Rgb rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

inline Rgb fromQColor(const QColor& color)
{
    return Rgb(color.red()) | (Rgb(color.green()) << 8) | (Rgb(color.blue()) << 16);
}

} // namespace tolve

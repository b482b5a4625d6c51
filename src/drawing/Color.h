#pragma once

#include <QColor>
#include <cstdint>

namespace tolve {

// A colour as stories and the toolkit write it: 24 bits, red in the lowest
// byte, green in the next, blue in the third: written in hex, 0xBBGGRR.
using BgrColor = uint32_t;

inline QColor toQColor(BgrColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

inline BgrColor fromQColor(const QColor& color)
{
    return BgrColor(color.red()) | (BgrColor(color.green()) << 8) | (BgrColor(color.blue()) << 16);
}

} // namespace tolve

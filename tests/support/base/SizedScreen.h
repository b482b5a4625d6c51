#pragma once

#include "base/Screen.h"

namespace tolve {

// Screen metrics given by numbers and no fonts: all the base layer asks of
// a screen, without the font database of the drawing layer.
class SizedScreen final : public Screen {
public:
    SizedScreen(int widthPixels, int heightPixels, int dpi)
        : m_twipsPerPixel(1440.0 / dpi)
        , m_widthTwips(widthPixels * m_twipsPerPixel)
        , m_heightTwips(heightPixels * m_twipsPerPixel)
    {
    }
    double twipsPerPixelX() const override { return m_twipsPerPixel; }
    double twipsPerPixelY() const override { return m_twipsPerPixel; }
    double widthTwips() const override { return m_widthTwips; }
    double heightTwips() const override { return m_heightTwips; }
    QStringList fontNames() const override { return {}; }

private:
    double m_twipsPerPixel;
    double m_widthTwips;
    double m_heightTwips;
};

} // namespace tolve

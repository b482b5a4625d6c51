#pragma once

#include "base/Screen.h"

namespace tolve {

// Metrics given by numbers: the renderer and the tests use it.
class FixedScreen final : public Screen {
public:
    FixedScreen(int widthPixels, int heightPixels, int dpi)
        : m_width(widthPixels)
        , m_height(heightPixels)
        , m_twipsPerPixel(1440.0 / (dpi > 0 ? dpi : 96))
    {
    }
    double TwipsPerPixelX() const override { return m_twipsPerPixel; }
    double TwipsPerPixelY() const override { return m_twipsPerPixel; }
    double WidthTwips() const override { return m_width * m_twipsPerPixel; }
    double HeightTwips() const override { return m_height * m_twipsPerPixel; }
    QStringList FontNames() const override;

private:
    int m_width;
    int m_height;
    double m_twipsPerPixel;
};

} // namespace tolve

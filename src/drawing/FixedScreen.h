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
    double twipsPerPixelX() const override { return m_twipsPerPixel; }
    double twipsPerPixelY() const override { return m_twipsPerPixel; }
    double widthTwips() const override { return m_width * m_twipsPerPixel; }
    double heightTwips() const override { return m_height * m_twipsPerPixel; }
    QStringList fontNames() const override;

private:
    int m_width;
    int m_height;
    double m_twipsPerPixel;
};

} // namespace tolve

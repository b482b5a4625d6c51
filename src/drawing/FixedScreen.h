#pragma once

#include "base/Screen.h"

namespace tolve {

// Metrics given by numbers: the renderer and the tests use it.
class FixedScreen final : public Screen {
public:
    FixedScreen(int widthPixels, int heightPixels, int dpi)
        : FixedScreen(widthPixels, heightPixels, dpi, dpi)
    {
    }
    // A screen whose pixels are not square, as some displays' modes have
    // them: a measure across and one down then differ, as Windows gives them.
    FixedScreen(int widthPixels, int heightPixels, int dpiX, int dpiY)
        : m_width(widthPixels)
        , m_height(heightPixels)
        , m_twipsPerPixelX(1440.0 / (dpiX > 0 ? dpiX : 96))
        , m_twipsPerPixelY(1440.0 / (dpiY > 0 ? dpiY : 96))
    {
    }
    double twipsPerPixelX() const override { return m_twipsPerPixelX; }
    double twipsPerPixelY() const override { return m_twipsPerPixelY; }
    double widthTwips() const override { return m_width * m_twipsPerPixelX; }
    double heightTwips() const override { return m_height * m_twipsPerPixelY; }
    QStringList fontNames() const override;

    // The desktop's resolution changed.
    void resize(int widthPixels, int heightPixels)
    {
        m_width = widthPixels;
        m_height = heightPixels;
    }

private:
    int m_width;
    int m_height;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
};

} // namespace tolve

#pragma once

#include <QStringList>

// Screen metrics the story code and the dialogs need. Measures are twips
// (1/1440 inch); tx and ty are the twips per pixel across and down.
class Screen {
public:
    virtual ~Screen() = default;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    virtual double WidthTwips() const = 0;
    virtual double HeightTwips() const = 0;
    virtual QStringList FontNames() const = 0;
};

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

// The primary screen of the running desktop.
class DesktopScreen final : public Screen {
public:
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    double WidthTwips() const override;
    double HeightTwips() const override;
    QStringList FontNames() const override;
    // Bits per pixel of the display.
    int Depth() const;
};

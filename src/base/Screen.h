#pragma once

#include <QStringList>

namespace tolve {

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

} // namespace tolve

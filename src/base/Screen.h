#pragma once

#include <QStringList>

namespace tolve {

// Screen metrics the story code and the dialogs need. Measures are twips
// (1/1440 inch); tx and ty are the twips per pixel across and down.
class Screen {
public:
    virtual ~Screen() = default;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    virtual QStringList fontNames() const = 0;
};

} // namespace tolve

#pragma once

#include <QPointF>
#include <QStringList>

namespace tolve {

// Screen metrics the story code and the dialogs need. Measures are twips
// (1/1440 inch), and a pixel is twipsPerPixelX across and twipsPerPixelY down.
class Screen {
public:
    virtual ~Screen() = default;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    virtual QStringList fontNames() const = 0;
};

// Where a window of width by height twips has its top left corner when it
// is centred on the screen, in twips.
inline QPointF centeredOn(const Screen& screen, double width, double height)
{
    return { (screen.widthTwips() - width) / 2, (screen.heightTwips() - height) / 2 };
}

} // namespace tolve

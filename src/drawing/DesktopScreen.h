#pragma once

#include "base/Screen.h"

namespace tolve {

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

} // namespace tolve

#pragma once

#include "base/Screen.h"

namespace tolve {

// The primary screen of the running desktop.
class DesktopScreen final : public Screen {
public:
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double widthTwips() const override;
    double heightTwips() const override;
    QStringList fontNames() const override;
    // Bits per pixel of the display.
    int depth() const;
};

} // namespace tolve

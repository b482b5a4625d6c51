#pragma once

#include "story/PageWindow.h"

namespace tolve {

class MeasuringSurface;

// The main window as the checker sees it: a size that "frame=" sets and
// the page surface follows, as the viewer's window fits its page.
class MeasuringWindow final : public PageWindow {
public:
    MeasuringWindow(MeasuringSurface& page, double twipsPerPixelX, double twipsPerPixelY);

    // The checker measures in the story's own pixels.
    WindowSize sizeNow() const override { return { m_width, m_height, 1 }; }
    // Nothing else of the window is looked at, so its size is all it keeps.
    void fitPage(int widthPixels, int heightPixels) override;

private:
    MeasuringSurface& m_page;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    double m_width;
    double m_height;
};

} // namespace tolve

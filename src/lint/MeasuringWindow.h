#pragma once

#include "drawing/StoryWindow.h"

namespace tolve {

class MeasuringSurface;

// The main window as the checker sees it: a size that "frame=" sets and
// the page surface follows, as the viewer's window fits its page.
class MeasuringWindow final : public StoryWindow {
public:
    MeasuringWindow(MeasuringSurface& page, double twipsPerPixelX, double twipsPerPixelY);

    double widthTwips() const override { return m_width; }
    double heightTwips() const override { return m_height; }
    void moveAndResize(double left, double top, double width, double height) override;
    void setBackColor(Rgb) override { }
    void beep() override { }

private:
    MeasuringSurface& m_page;
    double m_tx;
    double m_ty;
    double m_width;
    double m_height;
};

} // namespace tolve

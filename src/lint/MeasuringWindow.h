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
    // The checker measures in the story's own pixels.
    double pageRatio() const override { return 1; }
    double leftTwips() const override { return m_left; }
    double topTwips() const override { return m_top; }
    BgrColor backColor() const override { return m_backColor; }
    void moveAndResize(double left, double top, double width, double height) override;
    void setBackColor(BgrColor color) override { m_backColor = color; }
    void beep() override { }

private:
    MeasuringSurface& m_page;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    double m_width;
    double m_height;
    double m_left = 0;
    double m_top = 0;
    BgrColor m_backColor = 0xFFFFFF;
};

} // namespace tolve

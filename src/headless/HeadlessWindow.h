#pragma once

#include "drawing/StoryWindow.h"

namespace tolve {

class QtSurface;
class TraceWriter;

// The main window as the renderer and the tests see it: a size and a place,
// no pixels of its own. A move fits the page surface to the new size.
class HeadlessWindow final : public StoryWindow {
public:
    HeadlessWindow(QtSurface& page, double twipsPerPixelX, double twipsPerPixelY, TraceWriter* trace = nullptr);

    double widthTwips() const override { return m_width; }
    double heightTwips() const override { return m_height; }
    double pageRatio() const override;
    double leftTwips() const override { return m_left; }
    double topTwips() const override { return m_top; }
    BgrColor backColor() const override { return m_backColor; }
    void moveAndResize(double left, double top, double width, double height) override;
    void setBackColor(BgrColor color) override { m_backColor = color; }
    void beep() override;
    // Where the window was made, at the top left with the page's size in
    // pixels; nothing is traced.
    void startAgain(int widthPixels, int heightPixels);

    double left() const { return m_left; }
    double top() const { return m_top; }
    int beeps() const { return m_beeps; }

private:
    QtSurface& m_page;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    TraceWriter* m_trace;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    BgrColor m_backColor = 0xFFFFFF;
    int m_beeps = 0;
};

} // namespace tolve

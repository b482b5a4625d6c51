#pragma once

#include "story/PageWindow.h"

namespace tolve {

class QtSurface;
class TraceWriter;

// The main window as the renderer and the tests see it: a size and a place,
// no pixels of its own. The trace records each request where the page makes
// it; the window does what was asked once the turn is over.
class HeadlessWindow final : public PageWindow {
public:
    HeadlessWindow(QtSurface& page, double twipsPerPixelX, double twipsPerPixelY, TraceWriter* trace = nullptr);

    WindowSize sizeNow() const override;
    void fitPage(int widthPixels, int heightPixels) override;
    void heard(const WindowRequest& request) override;
    // Does what a turn asked, in order.
    void apply(const WindowRequests& requests);
    // Where the window was made, at the top left with the page's size in
    // pixels; nothing is traced.
    void startAgain(int widthPixels, int heightPixels);

    double left() const { return m_left; }
    double top() const { return m_top; }
    double widthTwips() const { return m_width; }
    double heightTwips() const { return m_height; }
    BgrColor backColor() const { return m_backColor; }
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

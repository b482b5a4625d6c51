#pragma once

#include "drawing/ForwardingSurface.h"
#include "drawing/ShowThrough.h"

namespace tolve {

// The page surface behind a switch. With drawing on, every call goes on to
// the page. With it off, the calls that would only change pixels are left
// out and everything a story reads back (the print position, the font and
// its measures, the colours, the page's size) moves on as drawing would
// have moved it, so the pages before the one wanted cost only their reading.
// Clearing is passed on either way: it costs nothing until the next drawing
// and it is what makes the pixels true again.
class SwitchedSurface final : public ForwardingSurface {
public:
    explicit SwitchedSurface(Surface& inner)
        : ForwardingSurface(inner)
    {
    }

    void setDrawing(bool drawing) { m_drawing = drawing; }
    bool drawing() const { return m_drawing; }
    // Whether the page below holds the pixels drawing every call would have
    // left: no call was left out since the page was last cleared.
    bool holdsTruePixels() const { return m_truePixels; }

    // Starts watching one page pass.
    void beginPass() { m_pass = {}; }
    // Whether the pass since beginPass() left what was on the page before it
    // showing: it drew before it cleared, or never cleared.
    bool passShowsPrevious() const { return m_pass.showsPrevious(); }

    void setBackColor(BgrColor color) override;
    void clearPage() override;
    void printText(const QString& text, bool newLine) override;
    void fillBox(double x1, double y1, double x2, double y2, BgrColor color) override;
    void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) override;
    void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;
    double devicePixelRatio() const override { return m_inner.devicePixelRatio(); }

private:
    // Whether the call goes on to the page; notes what leaving it out does.
    bool drawn();
    void cleared();

    bool m_drawing = true;
    bool m_truePixels = true;
    ShowThrough m_pass;
};

} // namespace tolve

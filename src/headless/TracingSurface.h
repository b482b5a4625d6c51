/*
 * Sits between the code that draws and another surface: the six calls overridden here are traced
 * and passed on, and the others go through ForwardingSurface without a trace line.
 */
#pragma once

#include "drawing/ForwardingSurface.h"
#include "headless/TraceWriter.h"

namespace tolve {

// Passes every operation on to another surface and records the drawing ones.
class TracingSurface final : public ForwardingSurface {
public:
    TracingSurface(Surface& inner, TraceWriter& trace)
        : ForwardingSurface(inner)
        , m_trace(trace)
    {
    }

    void setBackColor(BgrColor color) override;
    void clearPage() override;
    void printText(const QString& text, bool newLine) override;
    void fillBox(double x1, double y1, double x2, double y2, BgrColor color) override;
    void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) override;
    void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;

private:
    // Not owned: the writer must outlive this surface.
    TraceWriter& m_trace;
};

} // namespace tolve

#pragma once

#include "drawing/Surface.h"
#include "headless/TraceWriter.h"

namespace tolve {

// Passes every operation on to another surface and records the drawing ones.
class TracingSurface final : public Surface {
public:
    TracingSurface(Surface& inner, TraceWriter& trace)
        : m_inner(inner)
        , m_trace(trace)
    {
    }

    void setFontName(const QString& name) override { m_inner.setFontName(name); }
    QString fontName() const override { return m_inner.fontName(); }
    void setFontSize(double points) override { m_inner.setFontSize(points); }
    double fontSize() const override { return m_inner.fontSize(); }
    void setTextColor(Rgb color) override { m_inner.setTextColor(color); }
    Rgb textColor() const override { return m_inner.textColor(); }
    void setBackColor(Rgb color) override;
    Rgb backColor() const override { return m_inner.backColor(); }
    void clearPage() override;
    void setPrintX(double x) override { m_inner.setPrintX(x); }
    void setPrintY(double y) override { m_inner.setPrintY(y); }
    double printX() const override { return m_inner.printX(); }
    double printY() const override { return m_inner.printY(); }
    void printText(const QString& text, bool newLine) override;
    void nextLine() override { m_inner.nextLine(); }
    double textWidth(const QString& text) override { return m_inner.textWidth(text); }
    double lineHeight() const override { return m_inner.lineHeight(); }
    void fillBox(double x1, double y1, double x2, double y2, Rgb color) override;
    double pageWidth() const override { return m_inner.pageWidth(); }
    double pageHeight() const override { return m_inner.pageHeight(); }
    int bitsPerPixel() const override { return m_inner.bitsPerPixel(); }
    void copyPicture(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy) override;
    void stretchPicture(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;

private:
    Surface& m_inner;
    TraceWriter& m_trace;
};

} // namespace tolve

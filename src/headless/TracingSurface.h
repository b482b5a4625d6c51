#pragma once

#include "drawing/Surface.h"
#include "headless/TraceWriter.h"

// Passes every operation on to another surface and records the drawing ones.
class TracingSurface final : public Surface {
public:
    TracingSurface(Surface& inner, TraceWriter& trace)
        : m_inner(inner)
        , m_trace(trace)
    {
    }

    void SetFontName(const QString& name) override { m_inner.SetFontName(name); }
    QString FontName() const override { return m_inner.FontName(); }
    void SetFontSize(double points) override { m_inner.SetFontSize(points); }
    double FontSize() const override { return m_inner.FontSize(); }
    void SetForeColor(Rgb color) override { m_inner.SetForeColor(color); }
    Rgb ForeColor() const override { return m_inner.ForeColor(); }
    void SetBackColor(Rgb color) override;
    Rgb BackColor() const override { return m_inner.BackColor(); }
    void Cls() override;
    void SetCurrentX(double x) override { m_inner.SetCurrentX(x); }
    void SetCurrentY(double y) override { m_inner.SetCurrentY(y); }
    double CurrentX() const override { return m_inner.CurrentX(); }
    double CurrentY() const override { return m_inner.CurrentY(); }
    void Print(const QString& text, bool newLine) override;
    void NewLine() override { m_inner.NewLine(); }
    double TextWidth(const QString& text) override { return m_inner.TextWidth(text); }
    double LineHeight() const override { return m_inner.LineHeight(); }
    void FillBox(double x1, double y1, double x2, double y2, Rgb color) override;
    double ScaleWidth() const override { return m_inner.ScaleWidth(); }
    double ScaleHeight() const override { return m_inner.ScaleHeight(); }
    int BitsPerPixel() const override { return m_inner.BitsPerPixel(); }
    void BitBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy) override;
    void StretchBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;

private:
    Surface& m_inner;
    TraceWriter& m_trace;
};

#pragma once

#include "drawing/Surface.h"

namespace tolve {

// A surface that passes every call on to another one: the base of the
// surfaces that watch or record a page pass, which override only the calls
// they look at.
class ForwardingSurface : public Surface {
public:
    explicit ForwardingSurface(Surface& inner)
        : m_inner(inner)
    {
    }

    void setFontName(const QString& name) override { m_inner.setFontName(name); }
    QString fontName() const override { return m_inner.fontName(); }
    void setFontSize(double points) override { m_inner.setFontSize(points); }
    double fontSize() const override { return m_inner.fontSize(); }
    void setTextColor(BgrColor color) override { m_inner.setTextColor(color); }
    BgrColor textColor() const override { return m_inner.textColor(); }
    void setBackColor(BgrColor color) override { m_inner.setBackColor(color); }
    BgrColor backColor() const override { return m_inner.backColor(); }
    void clearPage() override { m_inner.clearPage(); }
    void setPrintX(double x) override { m_inner.setPrintX(x); }
    void setPrintY(double y) override { m_inner.setPrintY(y); }
    double printX() const override { return m_inner.printX(); }
    double printY() const override { return m_inner.printY(); }
    void printText(const QString& text, bool newLine) override { m_inner.printText(text, newLine); }
    void nextLine() override { m_inner.nextLine(); }
    double textWidth(const QString& text) override { return m_inner.textWidth(text); }
    double lineHeight() const override { return m_inner.lineHeight(); }
    void fillBox(double x1, double y1, double x2, double y2, BgrColor color) override
    {
        m_inner.fillBox(x1, y1, x2, y2, color);
    }
    double pageWidth() const override { return m_inner.pageWidth(); }
    double pageHeight() const override { return m_inner.pageHeight(); }
    int bitsPerPixel() const override { return m_inner.bitsPerPixel(); }
    void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) override
    {
        m_inner.copyPicture(x, y, width, height, source, sx, sy);
    }
    void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override
    {
        m_inner.stretchPicture(x, y, width, height, source, sx, sy, sourceWidth, sourceHeight);
    }

protected:
    Surface& m_inner;
};

} // namespace tolve

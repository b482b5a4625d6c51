#pragma once

#include "drawing/Surface.h"

#include <QImage>
#include <utility>

namespace tolve {

// The page surface as a page pass sees it while its page may be kept: every
// call goes on to the page, and it notes whether what was there before
// the pass can still show through, so that such a page is kept together
// with the page it drew over.
class WatchedSurface final : public Surface {
public:
    // previous is the page as it was before the pass.
    WatchedSurface(Surface& inner, QImage previous)
        : m_inner(inner)
        , m_previous(std::move(previous))
    {
    }

    // Whether the pass drew before it cleared the page, or never cleared it.
    bool showsPrevious() const { return m_drewOverPrevious || !m_cleared; }
    // The page the pass drew over while it shows through, else none.
    const QImage& previous() const { return m_previous; }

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
    double devicePixelRatio() const override { return m_inner.devicePixelRatio(); }

private:
    void drawing();
    void cleared();

    Surface& m_inner;
    QImage m_previous;
    bool m_cleared = false;
    bool m_drewOverPrevious = false;
};

} // namespace tolve

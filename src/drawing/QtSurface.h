#pragma once

#include "drawing/DeviceResolution.h"
#include "drawing/KeepablePage.h"
#include "drawing/PageFont.h"
#include "drawing/PagePainter.h"
#include "drawing/PageTextLayouts.h"
#include "drawing/Surface.h"
#include "drawing/UniformFill.h"

#include <QImage>

namespace tolve {

// The drawing surface behind the page and the headless renderer: a QImage
// that keeps everything drawn on it. The image carries the screen's DPI so
// that point sizes turn into the same pixel sizes as on the screen.
//
// Everything the story sees is in logical pixels (and twips). The image
// itself may hold more pixels than that, a device pixel ratio's worth, so
// that text and boxes are drawn at the resolution of a scaled screen instead
// of being blown up afterwards; measuring and placing stay the same at
// every ratio.
class QtSurface final : public Surface, public KeepablePage {
public:
    // Each side is kept between 1 and this many pixels, whatever is asked.
    static constexpr int MaxSide = DeviceResolution::MaxSide;

    // The surface starts in PageFont's default font, black on white.
    QtSurface(double twipsPerPixelX, double twipsPerPixelY, int widthPixels, int heightPixels);

    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // Keeps what is drawn at the top left; new area gets the back colour.
    void resize(int widthPixels, int heightPixels);
    // Device pixels per logical pixel. What is already drawn is resampled,
    // not drawn again; what is drawn next has the new resolution. A ratio
    // that would make the image larger than MaxSide a side is lowered to
    // fit, so the image never takes more memory than a 1x page can.
    void setDevicePixelRatio(double ratio);
    // Keeps the image at most this many device pixels a side, by lowering
    // the ratio as far as it takes, below 1 too: a page only ever shown
    // small (a thumbnail) then costs what it shows, however large the story
    // makes it. MaxSide unless set.
    void setMaxDeviceSide(int pixels);
    double devicePixelRatio() const override { return m_ratio; }
    // The ratio last asked for, which a resize draws at as far as it fits.
    double requestedDevicePixelRatio() const { return m_requestedRatio; }
    // The size the story draws in, in logical pixels.
    QSize sizePixels() const { return m_size; }
    void setBitsPerPixel(int bits) { m_bitsPerPixel = bits; }
    void setBold(bool bold);
    // Lays texts out through layouts, kept by the caller beyond this
    // surface's life, instead of through a cache of the surface's own.
    void shareTextLayouts(TextLayoutCache& layouts) { m_layouts.share(layouts); }

    // The picture as drawn so far, in device pixels, once the drawing in
    // progress and any fill owed are flushed into it; its devicePixelRatio()
    // tells how many make one of the story's.
    const QImage& flushedImage();

    void setFontName(const QString& name) override;
    QString fontName() const override { return m_font.name(); }
    void setFontSize(double points) override;
    double fontSize() const override { return m_font.points(); }

    void setTextColor(BgrColor color) override { m_foreColor = color & 0xFFFFFF; }
    BgrColor textColor() const override { return m_foreColor; }
    void setBackColor(BgrColor color) override;
    BgrColor backColor() const override { return m_backColor; }
    void clearPage() override;

    void setPrintX(double x) override { m_currentX = x; }
    void setPrintY(double y) override { m_currentY = y; }
    double printX() const override { return m_currentX; }
    double printY() const override { return m_currentY; }

    void printText(const QString& text, bool newLine) override;
    void nextLine() override;
    double textWidth(const QString& text) override;
    double lineHeight() const override { return m_font.linePixels() * m_twipsPerPixelY; }

    void fillBox(double x1, double y1, double x2, double y2, BgrColor color) override;

    double pageWidth() const override { return m_size.width() * m_twipsPerPixelX; }
    double pageHeight() const override { return m_size.height() * m_twipsPerPixelY; }
    int bitsPerPixel() const override { return m_bitsPerPixel; }

    void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) override;
    void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;

    QImage keptImage() override { return flushedImage(); }
    bool showKept(const QImage& kept) override;
    bool restoreKept(const QImage& kept, double pageWidth, double pageHeight) override;

private:
    // Opens the painter for drawing, after any fill still owed.
    void beginDrawing();
    QPainter& copyingPainter();
    QPainter& blendingPainter();
    // A new image for this logical size at the ratio asked for, holding what
    // the old one showed.
    void reallocate(QSize size, double requestedRatio);
    QRect pageRect() const { return QRect(QPoint(0, 0), m_size); }
    void fontChanged();

    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    QSize m_size;
    // The ratio asked for, kept so that a page made smaller gets it back.
    double m_requestedRatio = 1;
    double m_ratio = 1;
    int m_maxDeviceSide = MaxSide;
    QImage m_image;
    UniformFill m_fill;
    PageFont m_font { m_image };
    PageTextLayouts m_layouts { m_font, m_image };
    PagePainter m_painter;
    BgrColor m_foreColor = 0x000000;
    BgrColor m_backColor = 0xFFFFFF;
    double m_currentX = 0;
    double m_currentY = 0;
    int m_bitsPerPixel = 32;
};

} // namespace tolve

#pragma once

#include "drawing/Color.h"

#include <QString>

class LoadSurface;

// A persistent drawing surface as the story code sees it. Positions and
// sizes are twips unless a call says pixels; what is drawn stays until it is
// cleared or drawn over.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void SetFontName(const QString& name) = 0;
    virtual QString FontName() const = 0;
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;

    virtual void SetForeColor(Rgb color) = 0;
    virtual Rgb ForeColor() const = 0;
    // Setting the back colour clears the surface to it.
    virtual void SetBackColor(Rgb color) = 0;
    virtual Rgb BackColor() const = 0;
    // Fills with the back colour; the print position goes to 0, 0.
    virtual void Cls() = 0;

    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;

    // Prints at the print position (its top-left corner). Without a new line
    // x grows by the text's width; with one x becomes 0 and y grows by one
    // line of the current font.
    virtual void Print(const QString& text, bool newLine) = 0;
    virtual void NewLine() = 0;
    // Measuring keeps the text's layout for printing it later, so it is no
    // const call.
    virtual double TextWidth(const QString& text) = 0;
    virtual double LineHeight() const = 0;

    // Fills the box, edges included.
    virtual void FillBox(double x1, double y1, double x2, double y2, Rgb color) = 0;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual int BitsPerPixel() const = 0;

    // Pixel copies from a picture loaded into a LoadSurface. Both are clipped
    // to the two surfaces before any pixel is touched.
    virtual void BitBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy) = 0;
    virtual void StretchBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy,
        int sourceWidth, int sourceHeight) = 0;
};

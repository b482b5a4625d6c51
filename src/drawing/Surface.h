#pragma once

#include "drawing/Color.h"

#include <QString>

namespace tolve {

class LoadedPicture;

// A persistent drawing surface as the story code sees it. Positions and
// sizes are twips unless a call says pixels; what is drawn stays until it is
// cleared or drawn over.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void setFontName(const QString& name) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;

    // The colour text is printed in.
    virtual void setTextColor(BgrColor color) = 0;
    virtual BgrColor textColor() const = 0;
    // Setting the back colour clears the surface to it.
    virtual void setBackColor(BgrColor color) = 0;
    virtual BgrColor backColor() const = 0;
    // Fills with the back colour; the print position goes to 0, 0.
    virtual void clearPage() = 0;

    // Where the next text is printed, each axis set on its own.
    virtual void setPrintX(double x) = 0;
    virtual void setPrintY(double y) = 0;
    virtual double printX() const = 0;
    virtual double printY() const = 0;

    // Prints at the print position (its top-left corner). Without a new line
    // x grows by the text's width; with one x becomes 0 and y grows by one
    // line of the current font.
    virtual void printText(const QString& text, bool newLine) = 0;
    // x becomes 0 and y grows by one line of the current font.
    virtual void nextLine() = 0;
    // Measuring keeps the text's layout for printing it later, so it is no
    // const call.
    virtual double textWidth(const QString& text) = 0;
    virtual double lineHeight() const = 0;

    // Fills the box, edges included.
    virtual void fillBox(double x1, double y1, double x2, double y2, BgrColor color) = 0;

    // The size of the page.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual int bitsPerPixel() const = 0;

    // Pixel copies from a picture loaded into a LoadedPicture. Both are clipped
    // to the two surfaces before any pixel is touched.
    virtual void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) = 0;
    virtual void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) = 0;

    // Device pixels per pixel of the page.
    virtual double devicePixelRatio() const { return 1; }
};

} // namespace tolve

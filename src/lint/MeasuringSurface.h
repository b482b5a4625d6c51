#pragma once

#include "drawing/PageFont.h"
#include "drawing/PageTextLayouts.h"
#include "drawing/Surface.h"
#include "lint/CharacterAdvances.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

namespace tolve {

// A picture copy as the interpreter asked for it, in pixels.
struct PictureCopy final {
    QRect target;
    QRect source;
    QSize picture;
};

// What the calls made for one story line showed the reader.
struct LineMarks final {
    // Texts that run past the right edge, and by how many pixels the
    // farthest does.
    int textsPastRight = 0;
    double mostPastRight = 0;
    // Only the start of that text was measured: it runs farther still.
    bool measuredInPart = false;
    // Texts that start or end below the bottom.
    int textsBelow = 0;
    bool startsBelow = false;
    // Text that shows a character, a picture or a box.
    bool drew = false;
    // The page was cleared (a back colour clears it too).
    bool cleared = false;
    // A back colour was set, which clears the page.
    bool backColorSet = false;
    // The first picture copy of the line: a picture line makes one, and a
    // background's first tile is the one at the corner.
    std::optional<PictureCopy> firstCopy;
};

// The page as the checker sees it: every call the interpreter makes is
// measured with the font, metrics and page size the viewer's surface has,
// and nothing is painted. The marks of each line are taken after it runs.
class MeasuringSurface final : public Surface {
public:
    MeasuringSurface(double twipsPerPixelX, double twipsPerPixelY, int widthPixels, int heightPixels);
    MeasuringSurface(const MeasuringSurface&) = delete;
    MeasuringSurface& operator=(const MeasuringSurface&) = delete;

    void resize(int widthPixels, int heightPixels);
    QSize sizePixels() const { return m_size; }
    const PageFont& font() const { return m_font; }

    LineMarks takeMarks();

    void setFontName(const QString& name) override;
    QString fontName() const override { return m_font.name(); }
    void setFontSize(double points) override;
    double fontSize() const override { return m_font.points(); }
    void setTextColor(BgrColor color) override { m_textColor = color & 0xFFFFFF; }
    BgrColor textColor() const override { return m_textColor; }
    void setBackColor(BgrColor color) override;
    BgrColor backColor() const override { return m_backColor; }
    void clearPage() override;

    void setPrintX(double x) override { m_x = x; }
    void setPrintY(double y) override { m_y = y; }
    double printX() const override { return m_x; }
    double printY() const override { return m_y; }

    void printText(const QString& text, bool newLine) override;
    void nextLine() override;
    double textWidth(const QString& text) override;
    double lineHeight() const override { return m_font.linePixels() * m_twipsPerPixelY; }

    void fillBox(double x1, double y1, double x2, double y2, BgrColor color) override;

    double pageWidth() const override { return m_size.width() * m_twipsPerPixelX; }
    double pageHeight() const override { return m_size.height() * m_twipsPerPixelY; }
    int bitsPerPixel() const override { return 32; }

    void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) override;
    void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;

private:
    void fontChanged();
    void markDrawn();
    void measureEdges(const QString& text);
    bool fitsAcross(QStringView text, double x);
    void notePicture(const QRect& target, const QRect& source, const LoadedPicture& picture);

    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    QSize m_size;
    // Only its resolution is used: the fonts are measured on it.
    QImage m_device;
    PageFont m_font { m_device };
    PageTextLayouts m_layouts { m_font, m_device };
    CharacterAdvances m_advances;
    BgrColor m_textColor = 0x000000;
    BgrColor m_backColor = 0xFFFFFF;
    double m_x = 0;
    double m_y = 0;
    LineMarks m_marks;
};

} // namespace tolve

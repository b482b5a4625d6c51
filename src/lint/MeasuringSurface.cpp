/*
 * Takes the interpreter's drawing calls and works out where each would land, painting nothing. The
 * cursor is kept in twips and turned into pixels only to compare it with the page. Calls that
 * print, draw or clear add to one set of marks, which takeMarks hands out and empties; it has to
 * be called after each line, or the marks of two lines run together. A new font name or size goes
 * through fontChanged, so that layouts and character widths follow the font in use.
 */
#include "lint/MeasuringSurface.h"

#include "drawing/DeviceResolution.h"
#include "drawing/LoadedPicture.h"
#include "drawing/UnshownCharacters.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolve {

namespace {

// Less than half a pixel past an edge loses nothing the reader would see,
// and keeps float positions that land on the edge from counting.
constexpr double Tolerance = 0.5;

// Characters of a text measured at most: more than the widest page holds.
constexpr qsizetype MaxMeasured = 8192;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

// Blanks at the end of a line take room but show nothing.
QStringView withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return QStringView(text).left(end);
}

// The same resolution as the viewer's page image, so that point sizes turn
// into the same pixel sizes.
QImage deviceFor(double twipsPerPixelX, double twipsPerPixelY)
{
    QImage device(1, 1, QImage::Format_RGB32);
    DeviceResolution::setScreenResolution(device, twipsPerPixelX, twipsPerPixelY);
    return device;
}

} // namespace

// A resolution of zero or less becomes 15 twips per pixel, so no later division is by zero. The
// device is made from the corrected members, and the font and layouts are made on that device, so
// the order of the members in the class matters.
MeasuringSurface::MeasuringSurface(double twipsPerPixelX, double twipsPerPixelY, int widthPixels, int heightPixels)
    : m_twipsPerPixelX(twipsPerPixelX > 0 ? twipsPerPixelX : 15)
    , m_twipsPerPixelY(twipsPerPixelY > 0 ? twipsPerPixelY : 15)
    , m_size(DeviceResolution::clampSide(widthPixels), DeviceResolution::clampSide(heightPixels))
    , m_device(deviceFor(m_twipsPerPixelX, m_twipsPerPixelY))
{
    fontChanged();
}

void MeasuringSurface::resize(int widthPixels, int heightPixels)
{
    m_size = QSize(DeviceResolution::clampSide(widthPixels), DeviceResolution::clampSide(heightPixels));
}

LineMarks MeasuringSurface::takeMarks()
{
    return std::exchange(m_marks, LineMarks());
}

void MeasuringSurface::setFontName(const QString& name)
{
    if (m_font.setName(name))
        fontChanged();
}

void MeasuringSurface::setFontSize(double points)
{
    if (m_font.setPoints(points))
        fontChanged();
}

void MeasuringSurface::fontChanged()
{
    m_layouts.fontChanged();
    m_advances.setFont(m_font.font().key(), m_font.metrics());
}

void MeasuringSurface::setBackColor(BgrColor color)
{
    m_backColor = color & 0xFFFFFF;
    m_marks.backColorSet = true;
    clearPage();
}

void MeasuringSurface::clearPage()
{
    m_marks.cleared = true;
    m_x = 0;
    m_y = 0;
}

void MeasuringSurface::markDrawn()
{
    m_marks.drew = true;
}

void MeasuringSurface::printText(const QString& given, bool newLine)
{
    const QString text = withoutControlCharacters(given);
    // Blanks alone move the cursor but leave no mark, so a page that prints nothing else still
    // counts as empty.
    if (!withoutTrailingBlanks(text).isEmpty()) {
        markDrawn();
        measureEdges(text);
    }
    if (newLine) {
        nextLine();
        return;
    }
    // The whole text counts here, trailing blanks too, so that the next text on this line starts
    // after them.
    m_x += textWidth(text);
}

void MeasuringSurface::measureEdges(const QString& text)
{
    const double x = m_x / m_twipsPerPixelX;
    const double y = m_y / m_twipsPerPixelY;
    const double height = m_size.height();
    // On a page 480 pixels high with lines of 20, a text at 470 would end at 490: it runs below
    // the bottom but does not start there. Its right edge is then left unmeasured.
    if (y + m_font.linePixels() > height + Tolerance) {
        ++m_marks.textsBelow;
        m_marks.startsBelow = m_marks.startsBelow || y >= height;
        return;
    }
    const QStringView shown = withoutTrailingBlanks(text);
    if (fitsAcross(shown, x))
        return;
    // Laying out a line of megabytes would cost seconds; what the widest
    // page can show is all that is measured of it.
    const bool inPart = shown.size() > MaxMeasured;
    // A text 45 pixels wide that starts at 600 on a page of 640 gives 5 here.
    const double past = x + m_layouts.advancePixels(shown.left(MaxMeasured).toString()) - m_size.width();
    if (past <= Tolerance)
        return;
    ++m_marks.textsPastRight;
    // measuredInPart goes with the farthest text only, so both are set together.
    if (past > m_marks.mostPastRight) {
        m_marks.mostPastRight = past;
        m_marks.measuredInPart = inPart;
    }
}

bool MeasuringSurface::fitsAcross(QStringView text, double x)
{
    // Without a bound the answer is no, which only sends the text on to the exact layout.
    const std::optional<double> bound = m_advances.upperBound(text);
    return bound && x + *bound <= m_size.width();
}

void MeasuringSurface::nextLine()
{
    m_x = 0;
    m_y += lineHeight();
}

double MeasuringSurface::textWidth(const QString& text)
{
    const QString shown = withoutControlCharacters(text);
    if (shown.isEmpty())
        return 0;
    return m_layouts.advancePixels(shown) * m_twipsPerPixelX;
}

void MeasuringSurface::fillBox(double x1, double y1, double x2, double y2, BgrColor)
{
    // The corners may come in any order, but the rectangle needs its smaller one first to have a
    // positive size.
    const QRectF box(QPointF(std::min(x1, x2) / m_twipsPerPixelX, std::min(y1, y2) / m_twipsPerPixelY),
        QPointF(std::max(x1, x2) / m_twipsPerPixelX, std::max(y1, y2) / m_twipsPerPixelY));
    if (box.intersects(QRectF(QPointF(0, 0), QSizeF(m_size))))
        markDrawn();
}

void MeasuringSurface::copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy)
{
    notePicture(QRect(x, y, width, height), QRect(sx, sy, width, height), source);
}

void MeasuringSurface::stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx,
    int sy, int sourceWidth, int sourceHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return;
    notePicture(QRect(x, y, width, height), QRect(sx, sy, sourceWidth, sourceHeight), source);
}

void MeasuringSurface::notePicture(const QRect& target, const QRect& source, const LoadedPicture& picture)
{
    if (target.width() <= 0 || target.height() <= 0 || picture.isEmpty())
        return;
    // Noted before asking whether anything shows, so that a picture wholly off the page can still
    // be reported.
    if (!m_marks.firstCopy)
        m_marks.firstCopy = PictureCopy { target, source, picture.size() };
    if (target.intersects(QRect(QPoint(0, 0), m_size)) && source.intersects(QRect(QPoint(0, 0), picture.size())))
        markDrawn();
}

} // namespace tolve

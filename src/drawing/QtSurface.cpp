#include "drawing/QtSurface.h"

#include "base/Numbers.h"
#include "drawing/CopyClipping.h"
#include "drawing/ImageAllocation.h"
#include "drawing/LoadedPicture.h"
#include "drawing/UnshownCharacters.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tolve {

using DeviceResolution::clampSide;

namespace {

// Twips to a pixel index, a half to the even neighbour as copies place
// pictures, held well inside int so that absurd story values cannot overflow
// before the clip.
int toPixel(double twips, double twipsPerPixel)
{
    const double pixels = pixelsFromTwips(twips, twipsPerPixel);
    if (!std::isfinite(pixels))
        return 0;
    return int(std::clamp(pixels, -1.0e8, 1.0e8));
}

// Characters whose glyph, or the box shown for a missing one, moves the pen
// to the right in any font: text holding one of them has a width above 0
// without being measured. Marks, joiners and fillers are left out.
bool surelyAdvances(char16_t c)
{
    return (c > 0x20 && c < 0x7F) || (c >= 0x3001 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xFF01 && c <= 0xFF5E) || (c >= 0xFF61 && c <= 0xFF9F);
}

bool hasAdvancingCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return surelyAdvances(c.unicode()); });
}

// The image carries the screen's resolution, so that point sizes turn into
// the same pixel sizes as on the screen.
QImage pageImage(QSize size, double twipsPerPixelX, double twipsPerPixelY)
{
    QImage image = allocatedImage(size, QImage::Format_RGB32);
    DeviceResolution::setScreenResolution(image, twipsPerPixelX, twipsPerPixelY);
    return image;
}

// A part of a picture, given in its own pixels, in the pixels it was decoded
// at.
QRectF inImagePixels(const QRectF& part, double scale)
{
    if (scale == 1)
        return part;
    return QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale);
}

} // namespace

QtSurface::QtSurface(double twipsPerPixelX, double twipsPerPixelY, int widthPixels, int heightPixels)
    : m_twipsPerPixelX(twipsPerPixelX > 0 ? twipsPerPixelX : 15)
    , m_twipsPerPixelY(twipsPerPixelY > 0 ? twipsPerPixelY : 15)
    , m_size(clampSide(widthPixels), clampSide(heightPixels))
    , m_image(pageImage(m_size, m_twipsPerPixelX, m_twipsPerPixelY))
{
    m_fill.fillLater(m_backColor);
}

void QtSurface::beginDrawing()
{
    m_fill.settleForDrawing(m_image);
    m_painter.open(m_image, m_font.font(), !DeviceResolution::isWholeRatio(m_ratio));
}

QPainter& QtSurface::copyingPainter()
{
    beginDrawing();
    return m_painter.copying();
}

QPainter& QtSurface::blendingPainter()
{
    beginDrawing();
    return m_painter.blending();
}

const QImage& QtSurface::flushedImage()
{
    m_painter.close();
    m_fill.settle(m_image);
    return m_image;
}

bool QtSurface::showKept(const QImage& kept)
{
    if (kept.size() != m_image.size() || kept.devicePixelRatio() != m_image.devicePixelRatio()
        || kept.format() != m_image.format())
        return false;
    m_painter.close();
    // The kept page is whole: no fill is owed to it, and which colours it
    // holds is not known.
    m_fill = UniformFill();
    m_image = kept;
    return true;
}

bool QtSurface::restoreKept(const QImage& kept, double pageWidth, double pageHeight)
{
    if (kept.isNull() || kept.format() != m_image.format())
        return false;
    m_painter.close();
    m_fill = UniformFill();
    m_image = kept;
    m_ratio = kept.devicePixelRatio();
    m_requestedRatio = m_ratio;
    m_size = QSize(int(std::lround(pageWidth / m_twipsPerPixelX)), int(std::lround(pageHeight / m_twipsPerPixelY)));
    return true;
}

void QtSurface::resize(int widthPixels, int heightPixels)
{
    reallocate(QSize(clampSide(widthPixels), clampSide(heightPixels)), m_requestedRatio);
}

void QtSurface::setDevicePixelRatio(double ratio)
{
    reallocate(m_size, ratio);
}

void QtSurface::setMaxDeviceSide(int pixels)
{
    m_maxDeviceSide = clampSide(pixels);
    reallocate(m_size, m_requestedRatio);
}

void QtSurface::reallocate(QSize size, double requestedRatio)
{
    m_requestedRatio = requestedRatio;
    const double ratio = DeviceResolution::fittingRatio(size, requestedRatio, m_maxDeviceSide);
    if (size == m_size && ratio == m_ratio)
        return;
    m_painter.close();
    const bool onlyBackColor = m_fill.holdsOnly(m_backColor);
    if (!onlyBackColor)
        m_fill.settle(m_image);
    QImage image = allocatedImage(
        QSize(DeviceResolution::deviceSide(size.width(), ratio), DeviceResolution::deviceSide(size.height(), ratio)),
        m_image.format());
    image.setDotsPerMeterX(m_image.dotsPerMeterX());
    image.setDotsPerMeterY(m_image.dotsPerMeterY());
    image.setDevicePixelRatio(ratio);
    const QImage old = std::exchange(m_image, std::move(image));
    m_ratio = ratio;
    m_size = size;
    m_fill.fillLater(m_backColor);
    if (onlyBackColor)
        return;
    m_fill.settleForDrawing(m_image);
    DeviceResolution::resampleInto(m_image, old);
}

void QtSurface::setBold(bool bold)
{
    if (m_font.setBold(bold))
        fontChanged();
}

void QtSurface::setFontName(const QString& name)
{
    if (m_font.setName(name))
        fontChanged();
}

void QtSurface::setFontSize(double points)
{
    if (m_font.setPoints(points))
        fontChanged();
}

void QtSurface::fontChanged()
{
    m_layouts.fontChanged();
    m_painter.setFont(m_font.font());
}

void QtSurface::setBackColor(BgrColor color)
{
    m_backColor = color & 0xFFFFFF;
    clearPage();
}

void QtSurface::clearPage()
{
    if (!m_fill.holdsOnly(m_backColor)) {
        m_painter.close();
        m_fill.fillLater(m_backColor);
    }
    m_currentX = 0;
    m_currentY = 0;
}

void QtSurface::printText(const QString& given, bool newLine)
{
    const QString text = withoutControlCharacters(given);
    // Measuring lays the text out as much as drawing it does, so it happens
    // only where the width matters: for text that may start left of the
    // image, and for the position after text printed without a new line.
    std::optional<double> width;
    const auto measured = [&] {
        if (!width)
            width = text.isEmpty() ? 0 : m_layouts.advancePixels(text) * m_twipsPerPixelX;
        return *width;
    };
    if (!text.isEmpty()) {
        const double x = m_currentX / m_twipsPerPixelX;
        const double y = m_currentY / m_twipsPerPixelY;
        // Far outside the image nothing can show; skip the glyph work.
        const bool startsOnImage = x > 0 || (x == 0 && hasAdvancingCharacter(text));
        if (x < m_size.width() && y < m_size.height() && y + m_font.linePixels() > 0
            && (startsOnImage || x + measured() / m_twipsPerPixelX > 0)) {
            QPainter& painter = blendingPainter();
            painter.setPen(toQColor(m_foreColor));
            m_layouts.draw(painter, QPointF(x, y + m_font.baselinePixels()), text, m_ratio == 1, m_size.width());
        }
    }
    if (newLine) {
        nextLine();
        return;
    }
    m_currentX += measured();
}

void QtSurface::nextLine()
{
    m_currentX = 0;
    m_currentY += lineHeight();
}

double QtSurface::textWidth(const QString& text)
{
    const QString shown = withoutControlCharacters(text);
    if (shown.isEmpty())
        return 0;
    return m_layouts.advancePixels(shown) * m_twipsPerPixelX;
}

void QtSurface::fillBox(double x1, double y1, double x2, double y2, BgrColor color)
{
    const int left = toPixel(std::min(x1, x2), m_twipsPerPixelX);
    const int right = toPixel(std::max(x1, x2), m_twipsPerPixelX);
    const int top = toPixel(std::min(y1, y2), m_twipsPerPixelY);
    const int bottom = toPixel(std::max(y1, y2), m_twipsPerPixelY);
    const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(pageRect());
    if (box.isEmpty())
        return;
    blendingPainter().fillRect(box, toQColor(color));
}

void QtSurface::copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy)
{
    if (width <= 0 || height <= 0 || source.isEmpty())
        return;
    const auto copy = clipCopy(QRect(x, y, width, height), QPoint(sx, sy), m_size, source.size());
    if (!copy)
        return;
    // Only a block of tiles has transparent gaps; they keep what is under
    // them, as the tiles copied one by one would.
    QPainter& painter = source.image().hasAlphaChannel() ? blendingPainter() : copyingPainter();
    if (copy->source == QRect(QPoint(0, 0), source.size()))
        painter.drawImage(copy->target.topLeft(), source.image());
    else if (source.scale() == 1)
        painter.drawImage(copy->target.topLeft(), source.image(), copy->source);
    else
        painter.drawImage(QRectF(copy->target), source.image(), inImagePixels(copy->source, source.scale()));
}

void QtSurface::stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
    int sourceWidth, int sourceHeight)
{
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 || source.isEmpty())
        return;
    if (width == sourceWidth && height == sourceHeight) {
        copyPicture(x, y, width, height, source, sx, sy);
        return;
    }
    const auto copy = clipStretch(QRect(x, y, width, height), QRect(sx, sy, sourceWidth, sourceHeight), m_size,
        source.size());
    if (!copy)
        return;
    copyingPainter().drawImage(copy->target, source.image(), inImagePixels(copy->source, source.scale()));
}

} // namespace tolve

#include "drawing/QtSurface.h"

#include "base/Numbers.h"
#include "drawing/FontSubstitutes.h"
#include "drawing/LoadSurface.h"
#include "drawing/UnshownCharacters.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int ClampSide(int pixels)
{
    return std::clamp(pixels, 1, QtSurface::MaxSide);
}

// Twips to a pixel index, a half to the even neighbour as copies place
// pictures, held well inside int so that absurd story values cannot overflow
// before the clip.
int ToPixel(double twips, double twipsPerPixel)
{
    const double pixels = PixelsFromTwips(twips, twipsPerPixel);
    if (!std::isfinite(pixels))
        return 0;
    return int(std::clamp(pixels, -1.0e8, 1.0e8));
}

// Characters whose glyph, or the box shown for a missing one, moves the pen
// to the right in any font: text holding one of them has a width above 0
// without being measured. Marks, joiners and fillers are left out.
bool SurelyAdvances(char16_t c)
{
    return (c > 0x20 && c < 0x7F) || (c >= 0x3001 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xFF01 && c <= 0xFF5E) || (c >= 0xFF61 && c <= 0xFF9F);
}

bool HasAdvancingCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return SurelyAdvances(c.unicode()); });
}

// Where QPainter::drawText puts the first glyph of text drawn at point:
// Qt places glyphs in 64ths of a pixel, cutting the point's fraction toward
// zero before it adds the glyphs' offsets.
QPointF GlyphOrigin(QPointF point)
{
    return QPointF(std::trunc(point.x() * 64) / 64, std::trunc(point.y() * 64) / 64);
}

// A place in 64ths of a pixel must fit Qt's int; text placed farther off
// than this is left to Qt.
constexpr double MaxGlyphOrigin = 1.0e6;

double DpiOf(double twipsPerPixel)
{
    return 1440.0 / twipsPerPixel;
}

// Beyond these a ratio is no screen's: it would only make the image empty or
// huge.
constexpr double MinRatio = 0.25;
constexpr double MaxRatio = 16;

// The ratio an image of this logical size can have: the one asked for,
// unless the image would grow past the largest side.
double FittingRatio(QSize size, double requested, int maxDeviceSide)
{
    const double asked = std::isfinite(requested) ? std::clamp(requested, MinRatio, MaxRatio) : 1.0;
    const int longest = std::max(size.width(), size.height());
    return std::min(asked, double(maxDeviceSide) / longest);
}

int DeviceSide(int logical, double ratio)
{
    // A part of a device pixel still shows a part of the page.
    return ClampSide(int(std::ceil(logical * ratio - 1e-9)));
}

// At a whole ratio every logical pixel is a square of device pixels, and a
// picture scaled by it keeps its hard edges; otherwise nearest-neighbour
// scaling would make some pixels wider than others.
bool IsWholeRatio(double ratio)
{
    return std::abs(ratio - std::round(ratio)) < 1e-9;
}

// A part of a picture, given in its own pixels, in the pixels it was decoded
// at.
QRectF InImagePixels(const QRectF& part, double scale)
{
    if (scale == 1)
        return part;
    return QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale);
}

} // namespace

QtSurface::QtSurface(double twipsPerPixelX, double twipsPerPixelY, int widthPixels, int heightPixels)
    : m_tx(twipsPerPixelX > 0 ? twipsPerPixelX : 15)
    , m_ty(twipsPerPixelY > 0 ? twipsPerPixelY : 15)
    , m_size(ClampSide(widthPixels), ClampSide(heightPixels))
    , m_image(m_size, QImage::Format_RGB32)
{
    RegisterFontSubstitutes();
    m_image.setDotsPerMeterX(int(std::lround(DpiOf(m_tx) / 0.0254)));
    m_image.setDotsPerMeterY(int(std::lround(DpiOf(m_ty) / 0.0254)));
    FillImage();
    m_fontName = QStringLiteral("ＭＳ ゴシック");
    FontChanged();
}

QtSurface::~QtSurface()
{
    EndPainting();
}

QPainter& QtSurface::Painter()
{
    // Whoever asks for the painter draws.
    MakePendingFill();
    m_uniformColor.reset();
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setFont(m_font);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeRatio(m_ratio));
    }
    return *m_painter;
}

void QtSurface::EndPainting()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    m_copying = false;
}

// Copies replace pixels; text and boxes blend. Switching only when the kind
// changes keeps a page of many tiles from paying for it per tile.
QPainter& QtSurface::CopyingPainter()
{
    QPainter& painter = Painter();
    if (!m_copying) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        m_copying = true;
    }
    return painter;
}

QPainter& QtSurface::BlendingPainter()
{
    QPainter& painter = Painter();
    if (m_copying) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_copying = false;
    }
    return painter;
}

const QImage& QtSurface::Image()
{
    EndPainting();
    MakePendingFill();
    return m_image;
}

void QtSurface::Resize(int widthPixels, int heightPixels)
{
    Reallocate(QSize(ClampSide(widthPixels), ClampSide(heightPixels)), m_requestedRatio);
}

void QtSurface::SetDevicePixelRatio(double ratio)
{
    Reallocate(m_size, ratio);
}

void QtSurface::SetMaxDeviceSide(int pixels)
{
    m_maxDeviceSide = ClampSide(pixels);
    Reallocate(m_size, m_requestedRatio);
}

void QtSurface::Reallocate(QSize size, double requestedRatio)
{
    m_requestedRatio = requestedRatio;
    const double ratio = FittingRatio(size, requestedRatio, m_maxDeviceSide);
    if (size == m_size && ratio == m_ratio)
        return;
    EndPainting();
    const bool onlyBackColor = m_uniformColor == m_backColor;
    if (!onlyBackColor)
        MakePendingFill();
    QImage image(DeviceSide(size.width(), ratio), DeviceSide(size.height(), ratio), m_image.format());
    image.setDotsPerMeterX(m_image.dotsPerMeterX());
    image.setDotsPerMeterY(m_image.dotsPerMeterY());
    image.setDevicePixelRatio(ratio);
    const QImage old = std::exchange(m_image, std::move(image));
    const double oldRatio = std::exchange(m_ratio, ratio);
    m_size = size;
    FillImage();
    if (onlyBackColor)
        return;
    MakePendingFill();
    m_uniformColor.reset();
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeRatio(ratio / oldRatio));
    painter.drawImage(QPoint(0, 0), old);
}

// A story may change its back colour thousands of times on one page, each
// change clearing a page of up to 256 MB, with nothing drawn in between: the
// fill is made only once something draws on the page or its pixels are read.
void QtSurface::FillImage()
{
    m_uniformColor = m_backColor;
    m_fillPending = true;
}

void QtSurface::MakePendingFill()
{
    if (!m_fillPending)
        return;
    m_fillPending = false;
    m_image.fill(ToQColor(*m_uniformColor));
}

void QtSurface::SetBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    FontChanged();
}

void QtSurface::SetFontName(const QString& name)
{
    // Every page sets its base font; finding a font again is costly.
    if (name == m_fontName)
        return;
    m_fontName = name;
    FontChanged();
}

void QtSurface::SetFontSize(double points)
{
    // Qt cannot make a font of no size; such requests keep the old one.
    if (!(points > 0) || !std::isfinite(points))
        return;
    const double clamped = std::min(points, 4096.0);
    if (clamped == m_fontPoints)
        return;
    m_fontPoints = clamped;
    FontChanged();
}

void QtSurface::FontChanged()
{
    m_font = QFont(m_fontName);
    m_font.setPointSizeF(m_fontPoints);
    m_font.setBold(m_bold);
    m_cellGrid = KeepsCellGrid(m_fontName);
    m_metrics.reset();
    m_fontLayouts.reset();
    if (m_painter)
        m_painter->setFont(m_font);
}

const QFontMetricsF& QtSurface::Metrics() const
{
    if (!m_metrics)
        m_metrics.emplace(m_font, &m_image);
    return *m_metrics;
}

void QtSurface::ShareTextLayouts(TextLayoutCache& layouts)
{
    m_layouts = &layouts;
    m_fontLayouts.reset();
}

void QtSurface::SetBackColor(Rgb color)
{
    m_backColor = color & 0xFFFFFF;
    Cls();
}

void QtSurface::Cls()
{
    if (m_uniformColor != m_backColor) {
        EndPainting();
        FillImage();
    }
    m_currentX = 0;
    m_currentY = 0;
}

void QtSurface::Print(const QString& given, bool newLine)
{
    const QString text = WithoutControlCharacters(given);
    // Measuring lays the text out as much as drawing it does, so it happens
    // only where the width matters: for text that may start left of the
    // image, and for the position after text printed without a new line.
    std::optional<double> width;
    const auto measured = [&] {
        if (!width)
            width = text.isEmpty() ? 0 : AdvancePixels(text) * m_tx;
        return *width;
    };
    if (!text.isEmpty()) {
        const double x = m_currentX / m_tx;
        const double y = m_currentY / m_ty;
        // Far outside the image nothing can show; skip the glyph work.
        const bool startsOnImage = x > 0 || (x == 0 && HasAdvancingCharacter(text));
        if (x < m_size.width() && y < m_size.height() && y + LinePixels() > 0
            && (startsOnImage || x + measured() / m_tx > 0)) {
            QPainter& painter = BlendingPainter();
            painter.setPen(ToQColor(m_foreColor));
            DrawText(painter, QPointF(x, y + BaselinePixels()), text);
        }
    }
    if (newLine) {
        NewLine();
        return;
    }
    m_currentX += measured();
}

void QtSurface::NewLine()
{
    m_currentX = 0;
    m_currentY += LineHeight();
}

double QtSurface::TextWidth(const QString& text) const
{
    const QString shown = WithoutControlCharacters(text);
    if (shown.isEmpty())
        return 0;
    return AdvancePixels(shown) * m_tx;
}

double QtSurface::AdvancePixels(const QString& text) const
{
    return Layouts().Advance(text, Metrics());
}

FontLayouts& QtSurface::Layouts() const
{
    if (!m_fontLayouts)
        m_fontLayouts = m_layouts->LayoutsOf(m_font, m_image);
    return *m_fontLayouts;
}

// The glyphs of a text laid out before are drawn as they were placed then,
// to the same pixels as drawing the text anew. On a scaled image Qt lays
// text out for the scale, so there, and for text whose characters come
// from several fonts, Qt draws the text itself.
void QtSurface::DrawText(QPainter& painter, QPointF baseline, const QString& text)
{
    const bool placeable = std::abs(baseline.x()) < MaxGlyphOrigin && std::abs(baseline.y()) < MaxGlyphOrigin;
    if (m_ratio == 1 && placeable) {
        if (const QGlyphRun* run = Layouts().SingleRun(text)) {
            painter.drawGlyphRun(GlyphOrigin(baseline), *run);
            return;
        }
    }
    painter.drawText(baseline, text);
}

double QtSurface::LineHeight() const
{
    return LinePixels() * m_ty;
}

double QtSurface::EmPixels() const
{
    return m_fontPoints * m_image.logicalDpiY() / 72;
}

// The legacy faces stories were laid out in have no leading: a line is one
// em, so lines meet the cells of "loc=". The families that stand in for them
// here are taller, and would push the last lines of a page off it.
double QtSurface::LinePixels() const
{
    return m_cellGrid ? EmPixels() : Metrics().height();
}

double QtSurface::BaselinePixels() const
{
    return m_cellGrid ? LegacyAscent * EmPixels() : Metrics().ascent();
}

void QtSurface::FillBox(double x1, double y1, double x2, double y2, Rgb color)
{
    const int left = ToPixel(std::min(x1, x2), m_tx);
    const int right = ToPixel(std::max(x1, x2), m_tx);
    const int top = ToPixel(std::min(y1, y2), m_ty);
    const int bottom = ToPixel(std::max(y1, y2), m_ty);
    const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(PageRect());
    if (box.isEmpty())
        return;
    BlendingPainter().fillRect(box, ToQColor(color));
}

void QtSurface::BitBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy)
{
    if (width <= 0 || height <= 0 || source.IsEmpty())
        return;
    // Clip against the source first, then the target, moving both together.
    const QRect sourceRect(QPoint(0, 0), source.Size());
    QRect from(sx, sy, width, height);
    QRect clipped = from.intersected(sourceRect);
    QRect to = clipped.translated(x - sx, y - sy).intersected(PageRect());
    if (to.isEmpty())
        return;
    const QRect sourcePart = to.translated(sx - x, sy - y);
    // Only a block of tiles has transparent gaps; they keep what is under
    // them, as the tiles copied one by one would.
    QPainter& painter = source.Image().hasAlphaChannel() ? BlendingPainter() : CopyingPainter();
    if (sourcePart == sourceRect)
        painter.drawImage(to.topLeft(), source.Image());
    else if (source.Scale() == 1)
        painter.drawImage(to.topLeft(), source.Image(), sourcePart);
    else
        painter.drawImage(QRectF(to), source.Image(), InImagePixels(sourcePart, source.Scale()));
}

void QtSurface::StretchBlt(int x, int y, int width, int height, const LoadSurface& source, int sx, int sy,
    int sourceWidth, int sourceHeight)
{
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 || source.IsEmpty())
        return;
    if (width == sourceWidth && height == sourceHeight) {
        BitBlt(x, y, width, height, source, sx, sy);
        return;
    }
    // Only the part of the target that lies on the surface is scaled, so a
    // huge scale costs no more than the visible pixels.
    const QRect target(x, y, width, height);
    const QRect visible = target.intersected(PageRect());
    if (visible.isEmpty())
        return;
    const double scaleX = double(sourceWidth) / width;
    const double scaleY = double(sourceHeight) / height;
    const QRectF sourceRect(sx + (visible.x() - x) * scaleX, sy + (visible.y() - y) * scaleY,
        visible.width() * scaleX, visible.height() * scaleY);
    const QRectF available = sourceRect.intersected(QRectF(QPointF(0, 0), QSizeF(source.Size())));
    if (available.isEmpty())
        return;
    const QRectF targetRect(visible.x() + (available.x() - sourceRect.x()) / scaleX,
        visible.y() + (available.y() - sourceRect.y()) / scaleY, available.width() / scaleX,
        available.height() / scaleY);
    CopyingPainter().drawImage(targetRect, source.Image(), InImagePixels(available, source.Scale()));
}

#include "app/ViewerIcon.h"

#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>

namespace tolve {

namespace {

// The sizes the desktop files install, smallest first.
constexpr std::array<int, 6> InstalledSides { 16, 32, 48, 64, 128, 256 };

// Where no size fits exactly, the drawing at the size asked for, when this
// Qt can draw SVG.
QImage drawing(int side)
{
    QImageReader reader(QStringLiteral(":/icons/tolve.svg"));
    reader.setScaledSize(QSize(side, side));
    return reader.read();
}

// As Qt's icons, no larger than the largest size installed.
int shownSide(QSize size)
{
    return std::min({ size.width(), size.height(), InstalledSides.back() });
}

// The installed size a side is drawn from: itself or the next larger one.
int sourceSide(int side)
{
    return *std::lower_bound(InstalledSides.begin(), InstalledSides.end(), side);
}

QImage installed(int side)
{
    // Named as PNG, the reader takes Qt's own handler and looks for no plugin.
    QImageReader reader(QStringLiteral(":/icons/tolve-%1.png").arg(side), "png");
    return reader.read();
}

} // namespace

QSize ViewerIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = shownSide(size);
    return side > 0 ? QSize(side, side) : QSize();
}

QPixmap ViewerIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = shownSide(size);
    if (side <= 0)
        return {};
    const auto kept = m_decoded.constFind(side);
    if (kept != m_decoded.constEnd())
        return *kept;
    const int source = sourceSide(side);
    QImage image = source == side ? QImage() : drawing(side);
    if (image.isNull()) {
        image = installed(source);
        if (source != side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QPixmap decoded = QPixmap::fromImage(std::move(image));
    m_decoded.insert(side, decoded);
    m_decodedOrder.append(side);
    return decoded;
}

void ViewerIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> ViewerIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : InstalledSides)
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine* ViewerIconEngine::clone() const
{
    return new ViewerIconEngine(*this);
}

QString ViewerIconEngine::key() const
{
    return QStringLiteral("tolve");
}

QIcon viewerIcon()
{
    return QIcon(new ViewerIconEngine);
}

} // namespace tolve

#include "drawing/CopyClipping.h"

namespace tolve {

std::optional<ClippedCopy<QRect>> clipCopy(QRect target, QPoint sourceTopLeft, QSize page, QSize picture)
{
    // Clip against the source first, then the target, moving both together.
    const QPoint shift = target.topLeft() - sourceTopLeft;
    const QRect from(sourceTopLeft, target.size());
    const QRect to = from.intersected(QRect(QPoint(0, 0), picture)).translated(shift).intersected(QRect(QPoint(0, 0), page));
    if (to.isEmpty())
        return std::nullopt;
    return ClippedCopy<QRect> { to, to.translated(-shift) };
}

std::optional<ClippedCopy<QRectF>> clipStretch(QRect target, QRect source, QSize page, QSize picture)
{
    const QRect visible = target.intersected(QRect(QPoint(0, 0), page));
    if (visible.isEmpty())
        return std::nullopt;
    const double scaleX = double(source.width()) / target.width();
    const double scaleY = double(source.height()) / target.height();
    const QRectF sourceRect(source.x() + (visible.x() - target.x()) * scaleX,
        source.y() + (visible.y() - target.y()) * scaleY, visible.width() * scaleX, visible.height() * scaleY);
    const QRectF available = sourceRect.intersected(QRectF(QPointF(0, 0), QSizeF(picture)));
    if (available.isEmpty())
        return std::nullopt;
    const QRectF targetRect(visible.x() + (available.x() - sourceRect.x()) / scaleX,
        visible.y() + (available.y() - sourceRect.y()) / scaleY, available.width() / scaleX,
        available.height() / scaleY);
    return ClippedCopy<QRectF> { targetRect, available };
}

} // namespace tolve

#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <optional>

namespace tolve {

// Which pixels a copy from a picture onto a page touches once it is clipped
// to both, worked out before any pixel is touched, so that absurd places
// and sizes cost no more than the pixels that show.
template <typename Rect> struct ClippedCopy final {
    // On the page, in its pixels.
    Rect target;
    // In the picture, in its own pixels.
    Rect source;
};

// A copy of pixels one for one: target is the place and size on the page,
// sourceTopLeft where it starts in the picture. None when nothing is left.
std::optional<ClippedCopy<QRect>> clipCopy(QRect target, QPoint sourceTopLeft, QSize page, QSize picture);

// A copy that scales source, a part of the picture, to target on the page.
// Only the part of the target on the page is scaled, so a huge scale costs
// no more than the visible pixels. None when nothing is left.
std::optional<ClippedCopy<QRectF>> clipStretch(QRect target, QRect source, QSize page, QSize picture);

} // namespace tolve

#include "app/PageView.h"

#include "drawing/QtSurface.h"

#include <QPaintEvent>
#include <QPainter>

PageView::PageView(QtSurface& surface, QWidget* parent)
    : QWidget(parent)
    , m_surface(surface)
{
    // The image covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::paintEvent(QPaintEvent* event)
{
    // On a screen of another scale the page is resampled once, and the
    // pages after it are drawn at that screen's resolution; the story is
    // not run again for it.
    const qreal screenRatio = devicePixelRatioF();
    m_surface.SetDevicePixelRatio(screenRatio);
    const QImage& image = m_surface.Image();
    const qreal ratio = image.devicePixelRatio();
    const QRectF area = event->rect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only a page too large for its ratio is shown scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != screenRatio);
    painter.drawImage(area, image, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

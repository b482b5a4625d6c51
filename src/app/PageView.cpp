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
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), m_surface.Image(), event->rect());
}

#include "app/PageView.h"

#include "app/PageAccessible.h"
#include "drawing/QtSurface.h"
#include "story/PrintedPage.h"

#include <QAccessible>
#include <QEvent>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace tolve {

PageView::PageView(QtSurface& surface, QWidget* parent)
    : QWidget(parent)
    , m_surface(surface)
{
    // The image covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt keeps every factory it is given: one for the program's pages.
    [[maybe_unused]] static const bool pageSpeaks = (QAccessible::installFactory(pageAccessibleFor), true);
}

void PageView::showPage(const QString& storyPath, const PrintedPage& printed)
{
    update();
    // Qt tells assistive technology of every name and description set, the
    // same one too.
    const QString name = QFileInfo(storyPath).fileName();
    if (accessibleName() != name)
        setAccessibleName(name);
    const QString pictures = printed.pictures().join(u'\n');
    if (accessibleDescription() != pictures)
        setAccessibleDescription(pictures);
    const QString text = printed.lines().join(u'\n');
    if (text == m_pageText)
        return;
    const QString before = std::exchange(m_pageText, text);
    // Orca reads the text inserted into the focused page as the turn's news;
    // Qt passes it on only while assistive technology listens.
    QAccessibleTextUpdateEvent changed(this, 0, before, m_pageText);
    QAccessible::updateAccessibility(&changed);
}

bool PageView::event(QEvent* event)
{
    // Qt tells a widget that its window went to another screen through this
    // event, and from Qt 6.6 on that the ratio changed on the same screen.
    const bool screenChanged = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    if (screenChanged)
        fitScreen();
    return QWidget::event(event);
}

void PageView::fitScreen()
{
    // On a screen of another scale the page is resampled once, and the
    // pages after it are drawn at that screen's resolution; the story is
    // not run again for it.
    m_surface.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void PageView::paintEvent(QPaintEvent* event)
{
    const qreal screenRatio = devicePixelRatioF();
    const QImage& image = m_surface.image();
    const qreal ratio = image.devicePixelRatio();
    const QRectF area = event->rect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A page too large for its ratio, or one not yet fitted to this
    // screen, is shown scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != screenRatio);
    painter.drawImage(area, image, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

} // namespace tolve

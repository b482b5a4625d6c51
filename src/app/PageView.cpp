#include "app/PageView.h"

#include "app/PageAccessible.h"
#include "app/PageNotice.h"
#include "drawing/QtSurface.h"
#include "story/PrintedPage.h"

#include <QAccessible>
#include <QEvent>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace tolve {

namespace {

// A page read whole: its text, then its pictures.
QString wholePageNews(const QString& text, const QStringList& pictures)
{
    QStringList news;
    if (!text.isEmpty())
        news.append(text);
    news.append(pictures);
    return news.join(u'\n');
}

} // namespace

PageView::PageView(QtSurface& surface, QWidget* parent)
    : QWidget(parent)
    , m_surface(surface)
    , m_notice(new PageNotice(*this))
{
    // The image covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt keeps every factory it is given: one for the program's pages.
    [[maybe_unused]] static const bool pageSpeaks = (QAccessible::installFactory(pageAccessibleFor), true);
    QAccessible::installActivationObserver(this);
}

PageView::~PageView()
{
    QAccessible::removeActivationObserver(this);
}

void PageView::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    m_unheard = wholePageNews(m_pageText, m_pictures);
    if (isActiveWindow())
        tellUnheard();
}

void PageView::showPage(const QString& storyPath, const PrintedPage& printed)
{
    update();
    m_storyName = QFileInfo(storyPath).fileName();
    QStringList pictures = printed.pictures();
    pictures.removeDuplicates();
    const QString text = printed.lines().join(u'\n');
    const QString news = turnNews(text, pictures);
    m_pictures = pictures;
    if (text != m_pageText) {
        const QString before = std::exchange(m_pageText, text);
        // Qt passes the change on only while assistive technology listens.
        QAccessibleTextUpdateEvent changed(this, 0, before, m_pageText);
        QAccessible::updateAccessibility(&changed);
    }
    if (news.isEmpty())
        return;
    m_unheard = news;
    if (isActiveWindow())
        tellUnheard();
}

void PageView::tellUnheard()
{
    // Orca hears nothing of a window before it is active: a page shown as
    // the viewer opens, or behind a dialog, is told when the reader is back.
    if (!m_unheard.isEmpty())
        m_notice->announce(std::exchange(m_unheard, {}));
}

void PageView::focusInEvent(QFocusEvent* event)
{
    tellUnheard();
    QWidget::focusInEvent(event);
}

QString PageView::turnNews(const QString& text, const QStringList& pictures) const
{
    // A new text is read whole, then the pictures drawn with it; the same
    // text drawn again for its next picture, in 256-colour mode, only has
    // that picture to tell.
    if (text != m_pageText)
        return wholePageNews(text, pictures);
    QStringList news;
    for (const QString& picture : pictures) {
        if (!m_pictures.contains(picture))
            news.append(picture);
    }
    return news.join(u'\n');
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
    const QImage& image = m_surface.flushedImage();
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

/*
 * Carries the news of a page turn to assistive technology, as an announcement or as events on a
 * notice object, depending on the Qt version. The text is kept in the notice, and its accessible
 * interface reads it back from there when asked for a name.
 */
#include "app/PageNotice.h"

#include <QAccessible>
#include <QWidget>

namespace tolve {

// The page becomes the QObject parent, so it owns the notice and is what parent() leads to.
PageNotice::PageNotice(QWidget& page)
    : QObject(&page)
{
}

void PageNotice::announce(const QString& text)
{
    // Stored before any event goes out, so a reader that responds by asking for the name gets the
    // new text.
    m_text = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(parent(), text);
    QAccessible::updateAccessibility(&announced);
#else
    // Readers keep the names they were told of: the new one first, then the
    // notice shown again, which Orca speaks.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

PageNoticeAccessible::PageNoticeAccessible(PageNotice& notice)
    : QAccessibleObject(&notice)
{
}

const PageNotice& PageNoticeAccessible::notice() const
{
    return *static_cast<const PageNotice*>(object());
}

QAccessibleInterface* PageNoticeAccessible::parent() const
{
    // The way back up from PageAccessible::child(), which gives the notice as the page's last
    // child.
    return QAccessible::queryAccessibleInterface(notice().parent());
}

QAccessibleInterface* PageNoticeAccessible::child(int) const
{
    return nullptr;
}

int PageNoticeAccessible::childCount() const
{
    return 0;
}

int PageNoticeAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString PageNoticeAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return notice().text();
    return {};
}

QAccessible::Role PageNoticeAccessible::role() const
{
    return QAccessible::Notification;
}

QAccessible::State PageNoticeAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

} // namespace tolve

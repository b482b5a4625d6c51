#pragma once

#include <QAccessibleObject>
#include <QObject>
#include <QString>

namespace tolve {

// What a page turn tells a screen reader: the new page's text and the names
// of its pictures. Orca 43 presents no change of a text it finds on screen,
// but it speaks a notification each time one is shown; this one is a child
// of the page that only assistive technology finds, so sighted readers see
// nothing of it. Where Qt has announcements (6.8 on), the page announces
// the same text instead.
class PageNotice final : public QObject {
    Q_OBJECT

public:
    explicit PageNotice(QWidget& page);

    // Tells assistive technology of text once, as the notice's new name.
    void announce(const QString& text);
    // The last text announced, which the notice keeps as its name.
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The notice as assistive technology finds it: a notification named by what
// it last announced, inside the page.
class PageNoticeAccessible final : public QAccessibleObject {
public:
    explicit PageNoticeAccessible(PageNotice& notice);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const PageNotice& notice() const;
};

} // namespace tolve

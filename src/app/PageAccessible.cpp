#include "app/PageAccessible.h"

#include "app/PageNotice.h"
#include "app/PageView.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <QStringList>
#include <algorithm>
#include <QString>

namespace tolve {

PageAccessible::PageAccessible(PageView& view)
    : QAccessibleWidget(&view, QAccessible::Document)
{
}

QString PageAccessible::text(QAccessible::Text type) const
{
    // The description is asked for, never sent: Qt 6.4 sends an object in
    // place of a changed description, on which Orca's handler fails, and
    // the notice tells of the pictures already.
    if (type == QAccessible::Description)
        return view().pictures().join(u'\n');
    return QAccessibleWidget::text(type);
}

int PageAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* PageAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount())
        return notice();
    return QAccessibleWidget::child(index);
}

int PageAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == notice())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* PageAccessible::notice() const
{
    return QAccessible::queryAccessibleInterface(&view().notice());
}

QAccessible::State PageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast gives the address of the text base inside this object; a plain this would point to
    // the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

PageView& PageAccessible::view() const
{
    return *static_cast<PageView*>(widget());
}

const QString& PageAccessible::pageText() const
{
    return view().pageText();
}

void PageAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int PageAccessible::selectionCount() const
{
    return 0;
}

void PageAccessible::addSelection(int, int) { }

void PageAccessible::removeSelection(int) { }

void PageAccessible::setSelection(int, int, int) { }

int PageAccessible::cursorPosition() const
{
    return 0;
}

void PageAccessible::setCursorPosition(int) { }

QString PageAccessible::text(int startOffset, int endOffset) const
{
    // AT-SPI asks for the whole text with an end of -1.
    const QString& shown = pageText();
    // With ten characters shown, (4, -1) and (4, 99) both end at 10 and give the last six; (12,
    // -1) starts past the end and gives nothing.
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size());
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return shown.mid(startOffset, endOffset - startOffset);
}

int PageAccessible::characterCount() const
{
    return int(pageText().size());
}

QRect PageAccessible::characterRect(int offset) const
{
    // Where each character was drawn is not kept; each line is given a band
    // of the page, top to bottom, so a reader that reviews the screen by
    // where text lies (Orca's flat review) finds every line, in order.
    const QString& shown = pageText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const int lines = int(shown.count(u'\n')) + 1;
    const int line = int(QStringView(shown).first(offset).count(u'\n'));
    const QWidget& page = view();
    const int band = std::max(1, page.height() / lines);
    return { page.mapToGlobal(QPoint(0, line * band)), QSize(page.width(), band) };
}

int PageAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void PageAccessible::scrollToSubstring(int, int) { }

QString PageAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One run without attributes covers the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface* pageAccessibleFor(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<PageView*>(object))
        return new PageAccessible(*view);
    if (auto* notice = qobject_cast<PageNotice*>(object))
        return new PageNoticeAccessible(*notice);
    return nullptr;
}

} // namespace tolve

/*
 * Answers a screen reader's questions from the view's current page text, fetched anew on each
 * call, so no copy here can go stale. Qt gets the object from pageAccessibleFor and reaches its
 * text methods through interface_cast. Selection, cursor and position queries give fixed answers,
 * and requests to change them do nothing.
 */
#include "app/PageAccessible.h"

#include "app/PageView.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace tolve {

PageAccessible::PageAccessible(PageView& view)
    : QAccessibleWidget(&view, QAccessible::StaticText)
{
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

const QString& PageAccessible::pageText() const
{
    return static_cast<const PageView*>(widget())->pageText();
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

QRect PageAccessible::characterRect(int) const
{
    return {};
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
    // Null for any other object lets Qt go on to its other factories.
    if (auto* view = qobject_cast<PageView*>(object))
        return new PageAccessible(*view);
    return nullptr;
}

} // namespace tolve

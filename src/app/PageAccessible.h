#pragma once

#include <QAccessibleWidget>

class QObject;
class QString;

namespace tolve {

class PageView;

// The page as assistive technology finds it: a read-only document whose
// text is what the page printed, a line for each line, whose description
// names the pictures drawn on it, and whose one child is the notice of each
// turn. Orca reads a document's text when asked to (where am I, flat
// review, say all), as it does not a label's. It reads it through AT-SPI,
// which Qt speaks.
class PageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(PageView& view);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Nothing on the page can be selected or edited: the reader turns it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    // The page is an image: no character is found at a point of it.
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    PageView& view() const;
    const QString& pageText() const;
    QAccessibleInterface* notice() const;
};

// Qt asks this for the interface of every object it is to make one for;
// it makes the page view's.
QAccessibleInterface* pageAccessibleFor(const QString& className, QObject* object);

} // namespace tolve

#pragma once

#include <QAccessibleWidget>

class QObject;
class QString;

namespace tolve {

class PageView;

// The page as assistive technology finds it: static text whose name is the
// story's file name, whose text is what the page printed, a line for each
// line, and whose description names the pictures drawn on it. Orca reads it
// through AT-SPI, which Qt speaks.
class PageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(PageView& view);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Nothing on the page can be selected or edited: the reader turns it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    // The widget's own texts (name, description), as QAccessibleWidget
    // gives them.
    using QAccessibleWidget::text;
    int characterCount() const override;
    // The page is an image: where each character was drawn is not kept.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QString& pageText() const;
};

// Qt asks this for the interface of every object it is to make one for;
// it makes the page view's.
QAccessibleInterface* pageAccessibleFor(const QString& className, QObject* object);

} // namespace tolve

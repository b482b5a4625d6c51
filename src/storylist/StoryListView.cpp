/*
 * Fills a list box from a StoryList, reads its selection back as a row, and adds an event filter
 * for keyboard selection. The filter acts only while nothing is selected; after that the keys
 * reach Qt's own handling.
 */
#include "storylist/StoryListView.h"

#include <QKeyEvent>
#include <QListWidget>

namespace tolve {

namespace {

class FirstMoveSelects final : public QObject {
public:
    // The view is the parent and deletes the filter, so m_view stays valid for the filter's
    // working life.
    explicit FirstMoveSelects(QListWidget& view)
        : QObject(&view)
        , m_view(view)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !startsWithAMove(static_cast<const QKeyEvent&>(*event))
            || selectedRow(m_view) >= 0 || m_view.count() == 0)
            return QObject::eventFilter(watched, event);
        const int current = m_view.currentRow();
        m_view.setCurrentRow(current >= 0 ? current : 0, QItemSelectionModel::ClearAndSelect);
        // Consuming the key keeps the list from moving as well: with row 0 current but unselected,
        // the first Down selects row 0 and the second goes to row 1.
        return true;
    }

private:
    static bool startsWithAMove(const QKeyEvent& key)
    {
        // Keypad arrows carry KeypadModifier and still count; Shift, Ctrl or Alt leaves the key to
        // the list.
        if (key.modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
        }
    }

    QListWidget& m_view;
};

} // namespace

int selectedRow(const QListWidget& view)
{
    const QList<QListWidgetItem*> selected = view.selectedItems();
    return selected.isEmpty() ? -1 : view.row(selected.first());
}

void showStoryNames(QListWidget& view, const StoryList& list, int selected)
{
    view.clear();
    view.addItems(list.names);
    if (selected >= 0 && selected < view.count())
        view.setCurrentRow(selected);
    else
        view.clearSelection();
}

void selectRowOnFirstMove(QListWidget& view)
{
    view.installEventFilter(new FirstMoveSelects(view));
}

} // namespace tolve

/*
 * Fills a list box with the names of a StoryList and reports which row is selected, a row number
 * being the index of its entry. showStoryNames rebuilds the rows, selectedRow reads the choice
 * back, and selectRowOnFirstMove adds an event filter that asks selectedRow before it steps in.
 */
#include "storylist/StoryListView.h"

#include <QKeyEvent>
#include <QListWidget>

namespace tolve {

namespace {

class FirstMoveSelects final : public QObject {
public:
    explicit FirstMoveSelects(QListWidget& view)
        : QObject(&view)
        , m_view(view)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || selectedRow(m_view) >= 0 || m_view.count() == 0)
            return QObject::eventFilter(watched, event);
        const Move move = moveOf(static_cast<const QKeyEvent&>(*event));
        if (move == Move::None)
            return QObject::eventFilter(watched, event);
        const int current = m_view.currentRow();
        // ClearAndSelect selects even a row that is already current. In a one-entry list with row
        // 0 current but unselected, Down selects row 0 and stops here, while End selects it and
        // goes on to the list.
        m_view.setCurrentRow(current >= 0 ? current : 0, QItemSelectionModel::ClearAndSelect);
        // Up and Down select where the list stands; the keys that jump
        // then jump from there, as they do from a selected entry.
        return move == Move::SelectCurrent;
    }

private:
    enum class Move { None, SelectCurrent, Jump };

    static Move moveOf(const QKeyEvent& key)
    {
        // Shift, Ctrl or Alt leaves the key to the list; keypad arrows carry KeypadModifier and
        // still count.
        if (key.modifiers() & ~Qt::KeypadModifier)
            return Move::None;
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            return Move::SelectCurrent;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return Move::Jump;
        default:
            return Move::None;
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
    for (const StoryEntry& entry : list)
        view.addItem(entry.name);
    // An index past the end, such as 3 for three names, leaves nothing selected, as -1 does.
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

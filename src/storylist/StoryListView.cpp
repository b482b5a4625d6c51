#include "storylist/StoryListView.h"

#include <QListWidget>

int SelectedRow(const QListWidget& view)
{
    const QList<QListWidgetItem*> selected = view.selectedItems();
    return selected.isEmpty() ? -1 : view.row(selected.first());
}

void ShowStoryNames(QListWidget& view, const StoryList& list, int selected)
{
    view.clear();
    view.addItems(list.Names);
    if (selected >= 0 && selected < view.count())
        view.setCurrentRow(selected);
    else
        view.clearSelection();
}

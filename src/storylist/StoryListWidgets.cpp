/*
 * Keeps a story list in two parallel list boxes, names and paths, and rebuilds the StoryList from
 * them row by row. Only the names box carries the selection.
 */
#include "storylist/StoryListWidgets.h"

#include <QListWidget>

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void ShowStoryList(QListWidget& names, QListWidget& paths, const StoryList& list, int selected)
{
    names.clear();
    paths.clear();
    names.addItems(list.Names);
    paths.addItems(list.Paths);
    if (selected >= 0 && selected < names.count())
        names.setCurrentRow(selected);
    else
        names.clearSelection();
}

StoryList ShownStoryList(const QListWidget& names, const QListWidget& paths)
{
    StoryList list;
    // item() returns null past the end, so the shorter box sets the limit: three names and two
    // paths give two entries.
    const int count = qMin(names.count(), paths.count());
    for (int row = 0; row < count; ++row)
        list.Append(names.item(row)->text(), paths.item(row)->text());
    return list;
}

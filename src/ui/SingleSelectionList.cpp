#include "ui/SingleSelectionList.h"

namespace tolve {

SingleSelectionList::SingleSelectionList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags SingleSelectionList::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    // A press on no entry selects nothing, and so clears nothing either.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

} // namespace tolve

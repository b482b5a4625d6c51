#pragma once

#include <QListWidget>

namespace tolve {

// A list box of one selected entry that, once an entry is selected, always
// has one, as single-selection list boxes of the desktop the forms come from
// do: Qt's list lets Ctrl+click, Ctrl+Space and a click below the entries
// clear the selection, which would leave a dialog's OK enabled with nothing
// to act on. Only the program clears it (clearSelection).
class SingleSelectionList final : public QListWidget {
    Q_OBJECT
public:
    explicit SingleSelectionList(QWidget* parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
};

} // namespace tolve

#pragma once

#include "options/DirectoryLister.h"
#include "options/DirectoryTreeWidget.h"
#include "options/DriveList.h"
#include "options/LazyDirectoryTree.h"
#include "ui/FormDialog.h"

class QTreeWidgetItem;

// The directory chooser: one drive at a time as a tree read lazily from the
// disk; a click on a node puts its path into the text box, and OK hands that
// text to the caller. Constructing it is its load step.
class FmDirOpen final : public FormDialog {
    Q_OBJECT
public:
    // lister, when given, must outlive the dialog; the disk is read otherwise.
    explicit FmDirOpen(QWidget& owner, DriveChoices drives = MountedDrives(), const DirectoryLister* lister = nullptr);

    // 0 after OK, 1 after Cancel or the close box.
    int DialogResult() const { return ResultValue(); }
    // The chosen directory: whatever the text box holds.
    QString ChosenDirectory() const;

private:
    void DriveChanged(int index);
    void NodeExpanded(QTreeWidgetItem* item);
    void NodeClicked(QTreeWidgetItem* item);

    DiskDirectoryLister m_disk;
    const DirectoryLister& m_lister;
    LazyDirectoryTree m_reader;
    DirectoryTreeWidget m_view;
};

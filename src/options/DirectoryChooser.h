#pragma once

#include "options/DirectoryChooserTable.h"
#include "options/DirectoryLister.h"
#include "options/DriveList.h"
#include "options/FolderTreeModel.h"
#include "options/FolderTreeReader.h"
#include "ui/FormDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <optional>

namespace tolve {

class Screen;

// The directory chooser: one drive at a time as a tree read lazily from the
// disk; a click on a node puts its path into the text box, and OK hands that
// text to the caller. Constructing it is its load step.
class DirectoryChooser final : public FormDialog {
    Q_OBJECT
public:
    // lister, when given, must outlive the dialog; the disk is read otherwise.
    DirectoryChooser(QWidget& owner, const Screen& screen, DriveChoices drives = mountedDrives(),
        const DirectoryLister* lister = nullptr);

    // Shows the chooser modally; the folder as the text box holds it after
    // OK, nothing after Cancel or the close box.
    std::optional<QString> run();

private:
    void showFolders();
    void driveChanged(int index);
    void folderClicked(const QModelIndex& index);

    QLabel& m_folderLabel = control<QLabel>(DirectoryChooserRole::FolderLabel);
    QLineEdit& m_folderText = control<QLineEdit>(DirectoryChooserRole::FolderText);
    QPushButton& m_okButton = control<QPushButton>(DirectoryChooserRole::OkButton);
    QPushButton& m_cancelButton = control<QPushButton>(DirectoryChooserRole::CancelButton);
    QLabel& m_driveLabel = control<QLabel>(DirectoryChooserRole::DriveLabel);
    QComboBox& m_driveList = control<QComboBox>(DirectoryChooserRole::DriveList);
    QTreeView& m_folderTree = control<QTreeView>(DirectoryChooserRole::FolderTree);

    DiskDirectoryLister m_disk;
    const DirectoryLister& m_lister;
    // The folders, held once: the tree view shows them, the reader fills them.
    FolderTreeModel m_folders;
    FolderTreeReader m_reader { m_folders, m_lister };
};

} // namespace tolve

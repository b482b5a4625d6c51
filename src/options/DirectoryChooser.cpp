#include "options/DirectoryChooser.h"

#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"

namespace {

// What the two buttons end the dialog with; the close box gives Cancel's.
enum class ChooserButton : int {
    Ok = 0,
    Cancel = 1,
};

} // namespace

DirectoryChooser::DirectoryChooser(QWidget& owner, const Screen& screen, DriveChoices drives,
    const DirectoryLister* lister)
    : FormDialog(&owner, DirectoryChooserTable(), CloseGives::DialogCancel, screen)
    , m_lister(lister ? *lister : m_disk)
    , m_reader(m_lister)
    , m_view(m_folderTree)
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    m_reader.Tree().SetObserver(&m_view);

    connect(&m_folderTree, &QTreeWidget::itemExpanded, this, &DirectoryChooser::NodeExpanded);
    connect(&m_folderTree, &QTreeWidget::itemClicked, this, &DirectoryChooser::NodeClicked);
    // The arrow keys move the highlight without a click; OK must return the
    // folder highlighted. Focus alone highlights nothing, so tabbing through
    // the tree keeps what was typed.
    connect(&m_folderTree, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = m_folderTree.selectedItems();
        if (!selected.isEmpty())
            NodeClicked(selected.constFirst());
    });
    OnClick(m_okButton, [this] { HideWithResult(int(ChooserButton::Ok)); });
    OnClick(m_cancelButton, [this] { HideWithResult(int(ChooserButton::Cancel)); });

    m_driveList.addItems(drives.roots);
    m_driveList.setCurrentIndex(drives.current);
    if (m_driveList.currentIndex() >= 0) {
        m_reader.BuildDriveRoot(m_driveList.currentText());
        // Expanding from here raises the same event as the user's click, so
        // the first level is read before the dialog shows.
        if (QTreeWidgetItem* root = m_folderTree.topLevelItem(0))
            root->setExpanded(true);
    }
    connect(&m_driveList, &QComboBox::currentIndexChanged, this, &DirectoryChooser::DriveChanged);
}

std::optional<QString> DirectoryChooser::Choose()
{
    ShowModal();
    return Choice();
}

std::optional<QString> DirectoryChooser::Choice() const
{
    if (result() != int(ChooserButton::Ok))
        return std::nullopt;
    return m_folderText.text();
}

void DirectoryChooser::DriveChanged(int index)
{
    if (index < 0)
        return;
    m_reader.BuildDriveRoot(m_driveList.itemText(index));
}

void DirectoryChooser::NodeExpanded(QTreeWidgetItem* item)
{
    if (item)
        m_reader.NodeExpanded(DirectoryTreeWidget::KeyOf(*item));
}

void DirectoryChooser::NodeClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString key = DirectoryTreeWidget::KeyOf(*item);
    // A placeholder stands for no directory; its key must not reach the text.
    if (LazyDirectoryTree::IsPlaceholder(key))
        return;
    m_folderText.setText(key);
}

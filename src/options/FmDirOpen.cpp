#include "options/FmDirOpen.h"

#include "options/DirOpenForm.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

FmDirOpen::FmDirOpen(QWidget& owner, DriveChoices drives, const DirectoryLister* lister)
    : FormDialog(&owner, DirOpenForm(), CloseGives::DialogCancel)
    , m_lister(lister ? *lister : m_disk)
    , m_reader(m_lister)
    , m_view(*Control<QTreeWidget>("TreeView1"))
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    m_reader.Tree().SetObserver(&m_view);

    auto* tree = Control<QTreeWidget>("TreeView1");
    connect(tree, &QTreeWidget::itemExpanded, this, &FmDirOpen::NodeExpanded);
    connect(tree, &QTreeWidget::itemClicked, this, &FmDirOpen::NodeClicked);
    // The arrow keys move the highlight without a click; OK must return the
    // folder highlighted. Focus alone highlights nothing, so tabbing through
    // the tree keeps what was typed.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
        const QList<QTreeWidgetItem*> selected = tree->selectedItems();
        if (!selected.isEmpty())
            NodeClicked(selected.constFirst());
    });
    OnGroupClick("Command2", [this](int index) { HideWithResult(index); });

    auto* driveList = Control<QComboBox>("Drive1");
    driveList->addItems(drives.roots);
    driveList->setCurrentIndex(drives.current);
    if (driveList->currentIndex() >= 0) {
        m_reader.BuildDriveRoot(driveList->currentText());
        // Expanding from here raises the same event as the user's click, so
        // the first level is read before the dialog shows.
        if (QTreeWidgetItem* root = tree->topLevelItem(0))
            root->setExpanded(true);
    }
    connect(driveList, &QComboBox::currentIndexChanged, this, &FmDirOpen::DriveChanged);
}

QString FmDirOpen::ChosenDirectory() const
{
    return Control<QLineEdit>("Text1")->text();
}

void FmDirOpen::DriveChanged(int index)
{
    if (index < 0)
        return;
    m_reader.BuildDriveRoot(Control<QComboBox>("Drive1")->itemText(index));
}

void FmDirOpen::NodeExpanded(QTreeWidgetItem* item)
{
    if (item)
        m_reader.NodeExpanded(DirectoryTreeWidget::KeyOf(*item));
}

void FmDirOpen::NodeClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString key = DirectoryTreeWidget::KeyOf(*item);
    // A placeholder stands for no directory; its key must not reach the text.
    if (LazyDirectoryTree::IsPlaceholder(key))
        return;
    Control<QLineEdit>("Text1")->setText(key);
}

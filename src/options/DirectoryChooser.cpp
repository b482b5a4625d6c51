#include "options/DirectoryChooser.h"


#include <QHeaderView>
#include <QStyle>

namespace tolve {

namespace {

constexpr int ImageSide = 13;

QIcon folderIcon(const QStyle& style)
{
    QIcon icon;
    const QSize size(ImageSide, ImageSide);
    icon.addPixmap(style.standardIcon(QStyle::SP_DirClosedIcon).pixmap(size), QIcon::Normal);
    icon.addPixmap(style.standardIcon(QStyle::SP_DirOpenIcon).pixmap(size), QIcon::Selected);
    return icon;
}

} // namespace

DirectoryChooser::DirectoryChooser(QWidget& owner, const Screen& screen, DriveChoices drives,
    const DirectoryLister* lister)
    : FormDialog(owner, directoryChooserTable(), screen)
    , m_lister(lister ? *lister : m_disk)
{
    showFolders();
    onClick(m_okButton, [this] { accept(); });
    onClick(m_cancelButton, [this] { reject(); });

    m_driveList.addItems(drives.roots);
    m_driveList.setCurrentIndex(drives.current);
    if (m_driveList.currentIndex() >= 0) {
        m_reader.buildDriveRoot(m_driveList.currentText());
        // Expanding from here raises the same event as the user's click, so
        // the first level is read before the dialog shows.
        m_folderTree.expand(m_folders.index(0, 0));
    }
    connect(&m_driveList, &QComboBox::currentIndexChanged, this, &DirectoryChooser::driveChanged);
}

std::optional<QString> DirectoryChooser::run()
{
    exec();
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return m_folderText.text();
}

void DirectoryChooser::showFolders()
{
    m_folders.setFolderIcon(folderIcon(*m_folderTree.style()));
    m_folderTree.setIconSize(QSize(ImageSide, ImageSide));
    m_folderTree.setModel(&m_folders);
    // Deep trees grow to the right: the column takes its longest name and
    // the view scrolls sideways rather than cutting names at its edge.
    m_folderTree.header()->setStretchLastSection(false);
    m_folderTree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_folderTree.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(&m_folderTree, &QTreeView::expanded, this,
        [this](const QModelIndex& index) { m_reader.folderExpanded(FolderTreeModel::keyOf(index)); });
    connect(&m_folderTree, &QTreeView::clicked, this, &DirectoryChooser::folderClicked);
    // The arrow keys move the highlight without a click; OK must return the
    // folder highlighted. Focus alone highlights nothing, so tabbing through
    // the tree keeps what was typed.
    connect(m_folderTree.selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = m_folderTree.selectionModel()->selectedIndexes();
        if (!selected.isEmpty())
            folderClicked(selected.constFirst());
    });
}

void DirectoryChooser::driveChanged(int index)
{
    if (index < 0)
        return;
    m_reader.buildDriveRoot(m_driveList.itemText(index));
}

void DirectoryChooser::folderClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString key = FolderTreeModel::keyOf(index);
    // A placeholder stands for no directory; its key must not reach the text.
    if (FolderTreeReader::isPlaceholder(key))
        return;
    m_folderText.setText(key);
}

} // namespace tolve

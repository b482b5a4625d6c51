/*
 * Follows a DirectoryTree's notices by building and deleting items in a QTreeWidget. m_items leads
 * from a key to its item, and the data under KeyRole leads back. The widget owns the items and the
 * hash only borrows them.
 */
#include "options/DirectoryTreeWidget.h"

#include <QStyle>
#include <QTreeWidget>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int ImageSide = 13;

QIcon FolderIcon(const QStyle& style)
{
    QIcon icon;
    const QSize size(ImageSide, ImageSide);
    // An item view draws a selected item's icon in Selected mode, so the folder opens and closes
    // without any code here.
    icon.addPixmap(style.standardIcon(QStyle::SP_DirClosedIcon).pixmap(size), QIcon::Normal);
    icon.addPixmap(style.standardIcon(QStyle::SP_DirOpenIcon).pixmap(size), QIcon::Selected);
    return icon;
}

} // namespace

DirectoryTreeWidget::DirectoryTreeWidget(QTreeWidget& widget)
    : m_widget(widget)
    , m_folder(FolderIcon(*widget.style()))
{
    m_widget.setIconSize(QSize(ImageSide, ImageSide));
    m_widget.setColumnCount(1);
    m_widget.setHeaderHidden(true);
}

QString DirectoryTreeWidget::KeyOf(const QTreeWidgetItem& item)
{
    return item.data(0, KeyRole).toString();
}

void DirectoryTreeWidget::TreeCleared()
{
    m_items.clear();
    m_widget.clear();
}

void DirectoryTreeWidget::NodeAdded(const DirectoryNode& node)
{
    QTreeWidgetItem* parent = node.parentKey.isEmpty() ? nullptr : m_items.value(node.parentKey);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&m_widget);
    item->setText(0, node.text);
    item->setData(0, KeyRole, node.key);
    item->setIcon(0, m_folder);
    m_items.insert(node.key, item);
}

void DirectoryTreeWidget::NodeRemoved(const QString& key)
{
    QTreeWidgetItem* item = m_items.take(key);
    if (!item)
        return;
    // Deleting an item deletes its children too, so their keys must be read and dropped while they
    // still exist.
    ForgetBelow(*item);
    delete item;
}

void DirectoryTreeWidget::ForgetBelow(QTreeWidgetItem& item)
{
    for (int i = 0; i < item.childCount(); ++i) {
        QTreeWidgetItem* child = item.child(i);
        m_items.remove(KeyOf(*child));
        ForgetBelow(*child);
    }
}

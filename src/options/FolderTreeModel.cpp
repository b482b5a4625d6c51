/*
 * Owns a tree of folders and serves it to Qt's views as a one-column item model. Parents own their
 * children through unique_ptr, while m_byKey and the model indexes hold bare pointers to the same
 * nodes. Each change therefore keeps the vectors, the hash and the stored rows in step, between
 * Qt's begin and end calls.
 */
#include "options/FolderTreeModel.h"

namespace tolve {

QStringList FolderNode::childKeys() const
{
    QStringList keys;
    keys.reserve(qsizetype(children.size()));
    for (const std::unique_ptr<FolderNode>& child : children)
        keys << child->key;
    return keys;
}

void FolderTreeModel::clear()
{
    beginResetModel();
    m_root.children.clear();
    // These pointers lead to nodes just destroyed, so they must go before endResetModel lets a
    // view ask again.
    m_byKey.clear();
    endResetModel();
}

bool FolderTreeModel::addTopLevel(const QString& key, const QString& text)
{
    return add(m_root, key, text);
}

bool FolderTreeModel::addChild(const QString& parentKey, const QString& key, const QString& text)
{
    FolderNode* parent = m_byKey.value(parentKey);
    return parent && add(*parent, key, text);
}

bool FolderTreeModel::add(FolderNode& parent, const QString& key, const QString& text)
{
    // Refused before beginInsertRows, which must be followed by its matching end call.
    if (m_byKey.contains(key))
        return false;
    const int row = int(parent.children.size());
    beginInsertRows(indexOfNode(parent), row, row);
    auto node = std::make_unique<FolderNode>();
    node->key = key;
    node->text = text;
    node->parent = &parent;
    node->row = row;
    m_byKey.insert(key, node.get());
    // Growth of the vector moves only the unique_ptrs; the node keeps its address, so the pointer
    // in m_byKey stays good.
    parent.children.push_back(std::move(node));
    endInsertRows();
    return true;
}

bool FolderTreeModel::remove(const QString& key)
{
    FolderNode* node = m_byKey.value(key);
    if (!node)
        return false;
    FolderNode& parent = *node->parent;
    const int row = node->row;
    beginRemoveRows(indexOfNode(parent), row, row);
    // Reads the keys from the nodes below, so it must run before erase destroys them.
    forgetBelow(*node);
    m_byKey.remove(key);
    parent.children.erase(parent.children.begin() + row);
    // Later children move up one place: with row 1 of 0 to 3 removed, old rows 2 and 3 become 1
    // and 2. Indexes are built from row, so it must be right before endRemoveRows.
    for (std::size_t later = std::size_t(row); later < parent.children.size(); ++later)
        parent.children[later]->row = int(later);
    endRemoveRows();
    return true;
}

void FolderTreeModel::forgetBelow(const FolderNode& node)
{
    for (const std::unique_ptr<FolderNode>& child : node.children) {
        forgetBelow(*child);
        m_byKey.remove(child->key);
    }
}

bool FolderTreeModel::setState(const QString& key, FolderState state)
{
    FolderNode* node = m_byKey.value(key);
    if (!node)
        return false;
    // No dataChanged is needed, as data() gives nothing that depends on the state.
    node->state = state;
    return true;
}

const FolderNode* FolderTreeModel::find(const QString& key) const
{
    return m_byKey.value(key);
}

QModelIndex FolderTreeModel::indexOf(const QString& key) const
{
    const FolderNode* node = m_byKey.value(key);
    return node ? indexOfNode(*node) : QModelIndex();
}

QModelIndex FolderTreeModel::indexOfNode(const FolderNode& node) const
{
    // The hidden root is the invalid index to Qt; nodeAt maps it back.
    if (&node == &m_root)
        return {};
    return createIndex(node.row, 0, const_cast<FolderNode*>(&node));
}

const FolderNode& FolderTreeModel::nodeAt(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<const FolderNode*>(index.internalPointer()) : m_root;
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const FolderNode& node = nodeAt(parent);
    if (column != 0 || row < 0 || std::size_t(row) >= node.children.size())
        return {};
    return indexOfNode(*node.children[std::size_t(row)]);
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    return indexOfNode(*nodeAt(child).parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(nodeAt(parent).children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const FolderNode& node = nodeAt(index);
    switch (role) {
    case Qt::DisplayRole:
        return node.text;
    case Qt::DecorationRole:
        return m_folderIcon.isNull() ? QVariant() : QVariant(m_folderIcon);
    case KeyRole:
        return node.key;
    default:
        return {};
    }
}

} // namespace tolve

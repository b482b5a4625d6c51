#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tolve {

// How far a folder of the tree has been read.
enum class FolderState {
    Unread, // created, not yet probed
    Probed, // carries the placeholder when it has subfolders, a drive root always
    Filled, // one child for each subfolder
};

// One node of the directory chooser's tree: a folder, or the placeholder
// that gives an unread folder its expand button.
struct FolderNode final {
    QString key;
    QString text;
    FolderState state = FolderState::Unread;
    FolderNode* parent = nullptr;
    // Its place among its parent's children.
    int row = 0;
    std::vector<std::unique_ptr<FolderNode>> children;

    QStringList childKeys() const;
};

// The folders the directory chooser shows, held once, as the model its tree
// view shows: nodes found by a key that is unique in the whole tree,
// children in the order they were added, one column of the nodes' texts.
class FolderTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    // The role that gives a node's key.
    static constexpr int KeyRole = Qt::UserRole;

    using QAbstractItemModel::QAbstractItemModel;

    void clear();
    // Both fail, adding nothing, when key is already in the tree; addChild
    // also fails when parentKey is not.
    bool addTopLevel(const QString& key, const QString& text);
    bool addChild(const QString& parentKey, const QString& key, const QString& text);
    // Removes the node with everything below it; false when there is none.
    bool remove(const QString& key);
    bool setState(const QString& key, FolderState state);

    const FolderNode* find(const QString& key) const;
    QStringList topLevelKeys() const { return m_root.childKeys(); }
    qsizetype count() const { return m_byKey.size(); }

    QModelIndex indexOf(const QString& key) const;
    static QString keyOf(const QModelIndex& index) { return index.data(KeyRole).toString(); }
    // What every node shows: a closed folder, and an open one (the icon's
    // Selected mode) while it is selected.
    void setFolderIcon(const QIcon& icon) { m_folderIcon = icon; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool add(FolderNode& parent, const QString& key, const QString& text);
    const FolderNode& nodeAt(const QModelIndex& index) const;
    QModelIndex indexOfNode(const FolderNode& node) const;
    void forgetBelow(const FolderNode& node);

    // Holds the top-level nodes; no row shows it.
    FolderNode m_root;
    QHash<QString, FolderNode*> m_byKey;
    QIcon m_folderIcon;
};

} // namespace tolve

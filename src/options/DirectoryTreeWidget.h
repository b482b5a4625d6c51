#pragma once

#include "options/DirectoryTree.h"

#include <QHash>
#include <QIcon>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Mirrors a DirectoryTree in a tree widget: one item per node, the node's key
// kept in the item, the closed folder shown and the open one while selected.
class DirectoryTreeWidget final : public DirectoryTreeObserver {
public:
    explicit DirectoryTreeWidget(QTreeWidget& widget);

    QTreeWidgetItem* ItemOf(const QString& key) const { return m_items.value(key); }
    static QString KeyOf(const QTreeWidgetItem& item);

    void TreeCleared() override;
    void NodeAdded(const DirectoryNode& node) override;
    void NodeRemoved(const QString& key) override;

private:
    void ForgetBelow(QTreeWidgetItem& item);

    QTreeWidget& m_widget;
    QIcon m_folder;
    QHash<QString, QTreeWidgetItem*> m_items;
};

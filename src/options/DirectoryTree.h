#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// One node of the directory chooser's tree. Every node shows the closed
// folder, and the open folder while it is selected; the tag holds its reading
// state: "" created, "S" probed, "G" filled.
struct DirectoryNode final {
    QString key;
    QString text;
    QString tag;
    QString parentKey; // empty for a top-level node
    QStringList childKeys;
};

// Told about every change so that a view can mirror the tree.
class DirectoryTreeObserver {
public:
    virtual ~DirectoryTreeObserver() = default;
    virtual void TreeCleared() = 0;
    virtual void NodeAdded(const DirectoryNode& node) = 0;
    virtual void NodeRemoved(const QString& key) = 0;
};

// The tree as the chooser's algorithms see it: nodes found by a key that is
// unique in the whole tree, children in the order they were added.
class DirectoryTree final {
public:
    void SetObserver(DirectoryTreeObserver* observer) { m_observer = observer; }

    void Clear();
    // Both fail, adding nothing, when key is already in the tree; AddChild
    // also fails when parentKey is not.
    bool AddTopLevel(const QString& key, const QString& text);
    bool AddChild(const QString& parentKey, const QString& key, const QString& text);
    // Removes the node with everything below it; false when there is none.
    bool Remove(const QString& key);

    const DirectoryNode* Find(const QString& key) const;
    bool SetTag(const QString& key, const QString& tag);
    QStringList TopLevelKeys() const { return m_topLevel; }
    qsizetype Count() const { return m_nodes.size(); }

private:
    bool Add(const QString& parentKey, const QString& key, const QString& text);
    void RemoveBelow(const DirectoryNode& node);

    QHash<QString, DirectoryNode> m_nodes;
    QStringList m_topLevel;
    DirectoryTreeObserver* m_observer = nullptr;
};

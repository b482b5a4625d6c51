/*
 * Keeps a tree of nodes in one hash, with its shape held as key lists: m_topLevel and each node's
 * childKeys. Both public adding calls end in Add, which links the key, stores the node and then
 * tells the observer; Remove tells the observer first and takes the subtree out afterwards.
 */
#include "options/DirectoryTree.h"

void DirectoryTree::Clear()
{
    m_nodes.clear();
    m_topLevel.clear();
    if (m_observer)
        m_observer->TreeCleared();
}

bool DirectoryTree::AddTopLevel(const QString& key, const QString& text)
{
    return Add(QString(), key, text);
}

bool DirectoryTree::AddChild(const QString& parentKey, const QString& key, const QString& text)
{
    // Without this check, m_nodes[parentKey] in Add would create a blank entry for an unknown
    // parent.
    if (!m_nodes.contains(parentKey))
        return false;
    return Add(parentKey, key, text);
}

bool DirectoryTree::Add(const QString& parentKey, const QString& key, const QString& text)
{
    if (m_nodes.contains(key))
        return false;
    DirectoryNode node { key, text, QString(), parentKey, {} };
    if (parentKey.isEmpty())
        m_topLevel << key;
    else
        m_nodes[parentKey].childKeys << key;
    const DirectoryNode& added = *m_nodes.insert(key, node);
    if (m_observer)
        m_observer->NodeAdded(added);
    return true;
}

bool DirectoryTree::Remove(const QString& key)
{
    const auto found = m_nodes.constFind(key);
    if (found == m_nodes.cend())
        return false;
    // A copy, because the removals below leave found stale while childKeys and parentKey are still
    // needed.
    const DirectoryNode node = *found;
    // The view drops the item with its children, so it is told once.
    if (m_observer)
        m_observer->NodeRemoved(key);
    RemoveBelow(node);
    m_nodes.remove(key);
    if (node.parentKey.isEmpty())
        m_topLevel.removeOne(key);
    else
        m_nodes[node.parentKey].childKeys.removeOne(key);
    return true;
}

void DirectoryTree::RemoveBelow(const DirectoryNode& node)
{
    // Removing from the hash moves its entries, so each child is taken by value.
    for (const QString& childKey : node.childKeys) {
        const auto child = m_nodes.constFind(childKey);
        if (child == m_nodes.cend())
            continue;
        const DirectoryNode copy = *child;
        RemoveBelow(copy);
        m_nodes.remove(childKey);
    }
}

const DirectoryNode* DirectoryTree::Find(const QString& key) const
{
    const auto found = m_nodes.constFind(key);
    // The pointer leads into the hash, so a later add or remove can invalidate it.
    return found == m_nodes.cend() ? nullptr : &*found;
}

bool DirectoryTree::SetTag(const QString& key, const QString& tag)
{
    const auto found = m_nodes.find(key);
    if (found == m_nodes.end())
        return false;
    // The observer is not told of a tag change.
    found->tag = tag;
    return true;
}

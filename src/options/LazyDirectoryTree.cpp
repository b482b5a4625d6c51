/*
 * Grows a directory tree one level ahead of what the user has opened. BuildDriveRoot adds the root
 * and marks it Probed; NodeExpanded has GetSubDir turn the opened node Filled, then has
 * GetSubDirNum probe the new children. The tag on each node is the only record of what was read,
 * so both steps look at it before they touch the disk.
 */
#include "options/LazyDirectoryTree.h"

#include "ui/WaitCursor.h"
#include "options/DirectoryLister.h"
#include "options/LastOccurrence.h"

namespace {

const QString Probed = QStringLiteral("S");
const QString Filled = QStringLiteral("G");

// No path can hold a NUL, so a placeholder never takes the key of a real
// directory, not even of one named "???".
constexpr QChar PlaceholderMark = QChar(u'\0');

} // namespace

QString LazyDirectoryTree::PlaceholderKey(const QString& parent)
{
    // The parent's key comes first, so placeholders of different parents get different keys.
    return parent + PlaceholderMark + QString::fromUtf16(PlaceholderText);
}

bool LazyDirectoryTree::IsPlaceholder(const QString& key)
{
    return key.contains(PlaceholderMark);
}

QString LazyDirectoryTree::NodeTextOf(const QString& fullPath)
{
    // The listing separates with "/" alone; a backslash is part of a Linux
    // directory's name.
    const int16_t last = LastOccurrence(fullPath, u"/");
    // For "/usr/lib" last is 5 and the rest is "lib"; for "/" last is 1 and nothing is left.
    const QString part = fullPath.mid(last);
    return part.isEmpty() ? fullPath : part;
}

void LazyDirectoryTree::BuildDriveRoot(const QString& entry)
{
    const WaitCursor busy;
    m_tree.Clear();
    const QString& rootKey = entry;
    m_tree.AddTopLevel(rootKey, rootKey);
    GetSubDirNum(rootKey, rootKey, 0);
}

void LazyDirectoryTree::GetSubDirNum(const QString& findPath, const QString& parent, int16_t mode)
{
    const DirectoryNode* node = m_tree.Find(parent);
    if (!node || node->tag == Probed || node->tag == Filled)
        return;
    const bool hasSubDirectories = mode == 0 || m_lister.HasSubDirectories(findPath);
    if (hasSubDirectories)
        m_tree.AddChild(parent, PlaceholderKey(parent), QString::fromUtf16(PlaceholderText));
    m_tree.SetTag(parent, Probed);
}

void LazyDirectoryTree::GetSubDir(const QString& findPath, const QString& parent)
{
    const DirectoryNode* node = m_tree.Find(parent);
    if (!node)
        return;
    // Taken before Remove changes the tree, so the second test does not depend on node.
    const QString tag = node->tag;
    if (tag == Probed)
        m_tree.Remove(PlaceholderKey(parent));
    if (tag == Filled)
        return;
    // A listing that fails counts as empty, and the node is still tagged Filled, so expanding it
    // again does not retry.
    const QStringList subDirectories = m_lister.SubDirectories(findPath).value_or(QStringList());
    for (const QString& fullPath : subDirectories)
        m_tree.AddChild(parent, fullPath, NodeTextOf(fullPath));
    m_tree.SetTag(parent, Filled);
}

void LazyDirectoryTree::NodeExpanded(const QString& key)
{
    const WaitCursor busy;
    GetSubDir(key, key);
    const DirectoryNode* node = m_tree.Find(key);
    if (!node)
        return;
    const QStringList children = node->childKeys;
    for (const QString& child : children)
        GetSubDirNum(child, child, 1);
}

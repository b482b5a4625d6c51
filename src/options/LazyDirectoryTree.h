#pragma once

#include "options/DirectoryTree.h"

#include <QString>
#include <cstdint>

class DirectoryLister;

// The directory chooser's tree, read from the disk lazily: a node's
// subdirectories are read when it is expanded for the first time, and each
// of them is then probed so that it shows an expand button exactly when it
// has subdirectories of its own. A node not yet read carries a placeholder
// child for the button.
class LazyDirectoryTree final {
public:
    explicit LazyDirectoryTree(const DirectoryLister& lister)
        : m_lister(lister)
    {
    }

    DirectoryTree& Tree() { return m_tree; }
    const DirectoryTree& Tree() const { return m_tree; }

    // Clears the tree and builds the collapsed root of the drive whose mount
    // root is entry. The root always gets a placeholder, unread.
    void BuildDriveRoot(const QString& entry);

    // Probes one node: with mode 0 it counts as having subdirectories unread,
    // otherwise findPath is read. Adds the placeholder when it has some and
    // tags the node "S". A node already "S" or "G" is left alone.
    void GetSubDirNum(const QString& findPath, const QString& parent, int16_t mode);

    // Fills one node with a child for each subdirectory of findPath, dropping
    // its placeholder, and tags it "G". A node already "G" reads nothing.
    void GetSubDir(const QString& findPath, const QString& parent);

    // What expanding a node does: fill it, then probe each of its children.
    void NodeExpanded(const QString& key);

    static QString PlaceholderKey(const QString& parent);
    static bool IsPlaceholder(const QString& key);
    // The last part of a full path, or the whole path when that part is empty.
    static QString NodeTextOf(const QString& fullPath);

private:
    const DirectoryLister& m_lister;
    DirectoryTree m_tree;
};

inline constexpr char16_t PlaceholderText[] = u"???";

/*
 * Fills the folder model from a DirectoryLister one level ahead of what the user has expanded.
 * buildDriveRoot leaves a single probed root; folderExpanded then fills a folder and probes its
 * children.
 */
#include "options/FolderTreeReader.h"

#include "options/DirectoryLister.h"
#include "options/FolderTreeModel.h"
#include "ui/WaitCursor.h"

namespace tolve {

namespace {

// No path can hold a NUL, so a placeholder never takes the key of a real
// directory, not even of one named "???".
constexpr QChar PlaceholderMark = QChar(u'\0');

} // namespace

QString FolderTreeReader::placeholderKey(const QString& parent)
{
    // The parent's path keeps the placeholders of different folders apart, as keys are unique in
    // the whole tree.
    return parent + PlaceholderMark + QString::fromUtf16(PlaceholderText);
}

bool FolderTreeReader::isPlaceholder(const QString& key)
{
    return key.contains(PlaceholderMark);
}

QString FolderTreeReader::nodeTextOf(const QString& fullPath)
{
    // The listing separates with "/" alone; a backslash is part of a Linux
    // directory's name.
    const QString part = fullPath.mid(fullPath.lastIndexOf(u'/') + 1);
    // "/home/music" gives "music"; "/" has nothing after its slash and stays "/".
    return part.isEmpty() ? fullPath : part;
}

void FolderTreeReader::buildDriveRoot(const QString& entry)
{
    const WaitCursor busy;
    m_folders.clear();
    m_folders.addTopLevel(entry, entry);
    probeFolder(entry, ProbeMode::AssumeSubfolders);
}

void FolderTreeReader::probeFolder(const QString& key, ProbeMode mode)
{
    const FolderNode* node = m_folders.find(key);
    if (!node || node->state != FolderState::Unread)
        return;
    const bool hasSubfolders = mode == ProbeMode::AssumeSubfolders || m_lister.hasSubDirectories(key);
    if (hasSubfolders)
        m_folders.addChild(key, placeholderKey(key), QString::fromUtf16(PlaceholderText));
    m_folders.setState(key, FolderState::Probed);
}

void FolderTreeReader::fillFolder(const QString& key)
{
    const FolderNode* node = m_folders.find(key);
    if (!node)
        return;
    const FolderState state = node->state;
    // A folder probed without subfolders has no placeholder, and remove then just returns false.
    if (state == FolderState::Probed)
        m_folders.remove(placeholderKey(key));
    if (state == FolderState::Filled)
        return;
    // When the lister gives no list, the folder counts as empty and is still marked filled, so
    // expanding it again does not retry.
    const QStringList subfolders = m_lister.subDirectories(key).value_or(QStringList());
    for (const QString& fullPath : subfolders)
        m_folders.addChild(key, fullPath, nodeTextOf(fullPath));
    m_folders.setState(key, FolderState::Filled);
}

void FolderTreeReader::folderExpanded(const QString& key)
{
    const WaitCursor busy;
    fillFolder(key);
    const FolderNode* node = m_folders.find(key);
    if (!node)
        return;
    // On a repeated expansion these children are already past Unread, so probeFolder returns
    // before asking the lister.
    const QStringList children = node->childKeys();
    for (const QString& child : children)
        probeFolder(child, ProbeMode::ReadDisk);
}

} // namespace tolve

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

QString FolderTreeReader::PlaceholderKey(const QString& parent)
{
    return parent + PlaceholderMark + QString::fromUtf16(PlaceholderText);
}

bool FolderTreeReader::IsPlaceholder(const QString& key)
{
    return key.contains(PlaceholderMark);
}

QString FolderTreeReader::NodeTextOf(const QString& fullPath)
{
    // The listing separates with "/" alone; a backslash is part of a Linux
    // directory's name.
    const QString part = fullPath.mid(fullPath.lastIndexOf(u'/') + 1);
    return part.isEmpty() ? fullPath : part;
}

void FolderTreeReader::BuildDriveRoot(const QString& entry)
{
    const WaitCursor busy;
    m_folders.Clear();
    m_folders.AddTopLevel(entry, entry);
    ProbeFolder(entry, ProbeMode::AssumeSubfolders);
}

void FolderTreeReader::ProbeFolder(const QString& key, ProbeMode mode)
{
    const FolderNode* node = m_folders.Find(key);
    if (!node || node->state != FolderState::Unread)
        return;
    const bool hasSubfolders = mode == ProbeMode::AssumeSubfolders || m_lister.HasSubDirectories(key);
    if (hasSubfolders)
        m_folders.AddChild(key, PlaceholderKey(key), QString::fromUtf16(PlaceholderText));
    m_folders.SetState(key, FolderState::Probed);
}

void FolderTreeReader::FillFolder(const QString& key)
{
    const FolderNode* node = m_folders.Find(key);
    if (!node)
        return;
    const FolderState state = node->state;
    if (state == FolderState::Probed)
        m_folders.Remove(PlaceholderKey(key));
    if (state == FolderState::Filled)
        return;
    const QStringList subfolders = m_lister.SubDirectories(key).value_or(QStringList());
    for (const QString& fullPath : subfolders)
        m_folders.AddChild(key, fullPath, NodeTextOf(fullPath));
    m_folders.SetState(key, FolderState::Filled);
}

void FolderTreeReader::FolderExpanded(const QString& key)
{
    const WaitCursor busy;
    FillFolder(key);
    const FolderNode* node = m_folders.Find(key);
    if (!node)
        return;
    const QStringList children = node->ChildKeys();
    for (const QString& child : children)
        ProbeFolder(child, ProbeMode::ReadDisk);
}

} // namespace tolve

#include "options/DirectoryLister.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

constexpr QDir::Filters SubDirectoryFilter = QDir::Dirs | QDir::NoDotAndDotDot;

bool CanRead(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

std::optional<QStringList> DiskDirectoryLister::SubDirectories(const QString& path) const
{
    if (!CanRead(path))
        return std::nullopt;
    const QFileInfoList entries = QDir(path).entryInfoList(SubDirectoryFilter, QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    paths.reserve(entries.size());
    for (const QFileInfo& entry : entries)
        paths << entry.absoluteFilePath();
    return paths;
}

bool DiskDirectoryLister::HasSubDirectories(const QString& path) const
{
    if (!CanRead(path))
        return false;
    // Stops at the first one: a probe must not list a huge folder.
    QDirIterator it(path, SubDirectoryFilter);
    return it.hasNext();
}

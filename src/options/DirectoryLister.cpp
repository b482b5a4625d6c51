#include "options/DirectoryLister.h"

#include "base/FolderEntries.h"
#include "base/NativePath.h"
#include "base/Paths.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

// The folder a tree key names: a key shows names that are not UTF-8 in their
// code page 932 reading, and the lookup finds the folder by its bytes again.
// Empty when it is no folder that can be read.
QString readableFolder(const QString& key, FileCaches* files)
{
    const QString folder = resolveExistingPath(key, files);
    if (folder.isEmpty())
        return {};
    const QByteArray native = nativePath(folder);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return ::access(native.constData(), R_OK | X_OK) == 0 ? folder : QString();
}

bool comesBefore(const QString& a, const QString& b)
{
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

} // namespace

std::optional<QStringList> DiskDirectoryLister::subDirectories(const QString& path) const
{
    const QString folder = readableFolder(path, m_files);
    if (folder.isEmpty())
        return std::nullopt;
    const std::optional<QStringList> names = readSubFolderNames(folder);
    if (!names)
        return std::nullopt;
    QStringList readable;
    readable.reserve(names->size());
    for (const QString& name : *names)
        readable << readablePath(name);
    std::sort(readable.begin(), readable.end(), comesBefore);
    const QString parent = withTrailingSeparator(path);
    QStringList paths;
    paths.reserve(readable.size());
    for (const QString& name : readable)
        paths << parent + name;
    return paths;
}

bool DiskDirectoryLister::hasSubDirectories(const QString& path) const
{
    const QString folder = readableFolder(path, m_files);
    if (folder.isEmpty())
        return false;
    // Stops at the first one: a probe must not list a huge folder.
    const std::optional<QStringList> first = readSubFolderNames(folder, 1);
    return first && !first->isEmpty();
}

} // namespace tolve

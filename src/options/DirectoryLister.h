#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tolve {

class FileCaches;

// What the directory chooser reads from the disk, behind an interface so that
// the tree's reading can be watched.
class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    // Full paths of the subdirectories of path in listing order, or nothing
    // when path cannot be read.
    virtual std::optional<QStringList> subDirectories(const QString& path) const = 0;
    // Whether path has at least one subdirectory; false when it cannot be read.
    virtual bool hasSubDirectories(const QString& path) const = 0;
};

// The file system itself: directories in name order regardless of letter
// case, hidden ones (names starting with a point) left out, as a file
// manager shows them. A name that is not UTF-8 (a Windows archive's code
// page 932 bytes) is given in its code page 932 reading, which finds the
// folder again when it is listed or chosen. Folders are looked up through
// files, the caches of the run that lists them, when it has them.
class DiskDirectoryLister final : public DirectoryLister {
public:
    explicit DiskDirectoryLister(FileCaches* files = nullptr)
        : m_files(files)
    {
    }

    std::optional<QStringList> subDirectories(const QString& path) const override;
    bool hasSubDirectories(const QString& path) const override;

private:
    FileCaches* m_files = nullptr;
};

} // namespace tolve

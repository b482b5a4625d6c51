#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace tolve {

class FileDescriptor;
struct FileStamp;

// Keeps reading inside one folder tree. A program that draws a story no
// reader chose to open (a file manager's thumbnailer, run on every file the
// user merely browses to) must not show what else the user can read: a
// story could name "..\.ssh\id_ed25519" or "/proc/self/environ" and print it,
// or be itself a link to such a file. A refused file is treated as a missing
// one.
class FolderConfinement final {
public:
    // Confines to the folder tree that holds the story as it is named: the
    // folder a link lies in, not the one it leads to, so a story that is a
    // link is read only where it leads inside that tree. The tree's folder
    // is opened here, once. A story whose folder cannot be found confines to
    // nothing at all.
    static FolderConfinement aroundStory(const QString& storyPath);

    // Whether the existing file at path may be read: after every link is
    // resolved it lies inside the folder tree, and not among the kernel's
    // own files (/proc, /sys, /dev), whose contents are about the running
    // system rather than the story even when the story lies among them.
    bool allows(const QString& path) const;

    // Opens the file at path for reading where allows() lets it, as
    // openRegularFile does: -1 otherwise. The file is reached from the
    // tree's folder as it was opened, one name of its resolved place at a
    // time, and no link is followed on the way. A name swapped for a link
    // after the look, in a folder of the path or for the file itself, is
    // then not opened at all, so what the descriptor reads lies inside the
    // tree; reading only through it, a caller never reads another file.
    int open(const QString& path, FileStamp* stamp = nullptr) const;

    // The folder tree, resolved; empty when nothing is allowed.
    const QString& folder() const { return m_folder; }

private:
    FolderConfinement() = default;

    // The resolved place of path when it may be read, else empty.
    QByteArray allowedPlace(const QString& path) const;

    QString m_folder;
    QByteArray m_nativeFolder;
    // Shared by copies: the folder is opened once for the run.
    std::shared_ptr<const FileDescriptor> m_tree;
};

} // namespace tolve

#pragma once

#include <QString>

namespace tolve {

// Keeps reading inside one folder tree. A program that draws a story no
// reader chose to open (a file manager's thumbnailer, run on every file the
// user merely browses to) must not show what else the user can read: a
// story could name "..\.ssh\id_ed25519" or "/proc/self/environ" and print it.
// A refused file is treated as a missing one.
class FolderConfinement final {
public:
    // Confines to the folder tree that holds the story file. A story whose
    // folder cannot be found confines to nothing at all.
    static FolderConfinement aroundStory(const QString& storyPath);

    // Whether the existing file at path may be read: after every link is
    // resolved it lies inside the folder tree, and not among the kernel's
    // own files (/proc, /sys, /dev), whose contents are about the running
    // system rather than the story even when the story lies among them.
    bool allows(const QString& path) const;

    // The folder tree, resolved; empty when nothing is allowed.
    const QString& folder() const { return m_folder; }

private:
    explicit FolderConfinement(QString folder)
        : m_folder(std::move(folder))
    {
    }

    QString m_folder;
};

} // namespace tolve

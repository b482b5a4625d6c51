#pragma once

#include <QString>

namespace tolve {

class DirectoryLister;
class FolderTreeModel;

// Whether a probe may take a folder's subfolders for granted.
enum class ProbeMode {
    AssumeSubfolders, // a drive root: no look at the disk
    ReadDisk,
};

// Reads the disk into the directory chooser's folders lazily: a folder's
// subfolders are read when it is expanded for the first time, and each of
// them is then probed so that it shows an expand button exactly when it has
// subfolders of its own. A folder not yet read carries a placeholder child
// for the button. Paths double as keys: a folder's key is its full path.
class FolderTreeReader final {
public:
    // Both must outlive the reader.
    FolderTreeReader(FolderTreeModel& folders, const DirectoryLister& lister)
        : m_folders(folders)
        , m_lister(lister)
    {
    }

    // Clears the tree and builds the collapsed root of the drive whose mount
    // root is entry. The root always gets a placeholder, unread.
    void buildDriveRoot(const QString& entry);

    // Probes one folder: adds the placeholder when it has subfolders and
    // marks it probed. A folder already probed or filled is left alone.
    void probeFolder(const QString& key, ProbeMode mode);

    // Fills one folder with a child for each of its subfolders, dropping its
    // placeholder, and marks it filled. A filled folder reads nothing.
    void fillFolder(const QString& key);

    // What expanding a folder does: fill it, then probe each of its children.
    void folderExpanded(const QString& key);

    static QString placeholderKey(const QString& parent);
    static bool isPlaceholder(const QString& key);
    // The last part of a full path, or the whole path when that part is empty.
    static QString nodeTextOf(const QString& fullPath);

private:
    FolderTreeModel& m_folders;
    const DirectoryLister& m_lister;
};

inline constexpr char16_t PlaceholderText[] = u"???";

} // namespace tolve

/*
 * Lists a folder through the system's directory stream, turning each entry's raw bytes into a
 * string with pathFromNative. Both readers open the folder, give back nothing if that fails, and
 * otherwise pull entries until the stream ends; the second keeps only visible folders and may stop
 * early.
 */
#include "base/FolderEntries.h"

#include "base/NativePath.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

// Closes the folder however the reader leaves.
class OpenFolder final {
public:
    explicit OpenFolder(const QString& folder)
        : m_native(nativePath(folder.isEmpty() ? QStringLiteral(".") : folder))
        , m_folder(::opendir(m_native.constData()))
    {
    }
    ~OpenFolder()
    {
        if (m_folder)
            ::closedir(m_folder);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const { return m_folder != nullptr; }
    // The next entry other than "." and "..", or null at the end.
    const dirent* next()
    {
        // The entry belongs to the stream and the next call may overwrite it, so its name is
        // copied before then.
        while (const dirent* entry = ::readdir(m_folder)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                return entry;
        }
        return nullptr;
    }
    bool isFolder(const dirent& entry) const
    {
        if (entry.d_type == DT_DIR)
            return true;
        // Only links and entries of unknown type cost a further system call.
        if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
            return false;
        struct stat info {};
        // Flags of 0 follow links: one to a folder counts, a dangling one fails here and does not.
        return ::fstatat(::dirfd(m_folder), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }

private:
    QByteArray m_native;
    DIR* m_folder = nullptr;
};

} // namespace

std::optional<QStringList> readFolderNames(const QString& folder)
{
    OpenFolder open(folder);
    if (!open.isOpen())
        return std::nullopt;
    QStringList names;
    while (const dirent* entry = open.next())
        names << pathFromNative(entry->d_name);
    return names;
}

std::optional<QStringList> readSubFolderNames(const QString& folder, qsizetype limit)
{
    OpenFolder open(folder);
    if (!open.isOpen())
        return std::nullopt;
    QStringList names;
    // The limit counts names kept, not entries read; 0 gives an empty list, a negative one no
    // bound.
    while (limit < 0 || names.size() < limit) {
        const dirent* entry = open.next();
        if (!entry)
            break;
        if (entry->d_name[0] != '.' && open.isFolder(*entry))
            names << pathFromNative(entry->d_name);
    }
    return names;
}

} // namespace tolve

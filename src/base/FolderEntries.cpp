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
        : m_native(NativePath(folder.isEmpty() ? QStringLiteral(".") : folder))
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

    bool IsOpen() const { return m_folder != nullptr; }
    // The next entry other than "." and "..", or null at the end.
    const dirent* Next()
    {
        while (const dirent* entry = ::readdir(m_folder)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                return entry;
        }
        return nullptr;
    }
    bool IsFolder(const dirent& entry) const
    {
        if (entry.d_type == DT_DIR)
            return true;
        if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
            return false;
        struct stat info {};
        return ::fstatat(::dirfd(m_folder), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }

private:
    QByteArray m_native;
    DIR* m_folder = nullptr;
};

} // namespace

std::optional<QStringList> ReadFolderNames(const QString& folder)
{
    OpenFolder open(folder);
    if (!open.IsOpen())
        return std::nullopt;
    QStringList names;
    while (const dirent* entry = open.Next())
        names << PathFromNative(entry->d_name);
    return names;
}

std::optional<QStringList> ReadSubFolderNames(const QString& folder, qsizetype limit)
{
    OpenFolder open(folder);
    if (!open.IsOpen())
        return std::nullopt;
    QStringList names;
    while (limit < 0 || names.size() < limit) {
        const dirent* entry = open.Next();
        if (!entry)
            break;
        if (entry->d_name[0] != '.' && open.IsFolder(*entry))
            names << PathFromNative(entry->d_name);
    }
    return names;
}

} // namespace tolve

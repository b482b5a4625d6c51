#include "base/ReplaceFile.h"

#include "base/DiskCalls.h"
#include "base/NativePath.h"
#include "base/RegularFile.h"
#include "base/SaveTemporaries.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

// The file the bytes go to: the path itself, or what a link leads to.
struct Target final {
    QString path;
    SaveFailure refusal = SaveFailure::None;
};

Target resolveTarget(const QString& path)
{
    const QFileInfo given(path);
    if (!given.isSymLink()) {
        // The rename would put a plain file in the place of a device or a
        // folder.
        if (given.exists() && !given.isFile())
            return { path, SaveFailure::NotAFile };
        return { path };
    }
    // Creating the file a dangling link names would write somewhere the
    // user may not expect, perhaps in a folder made for something else.
    const QString resolved = given.canonicalFilePath();
    if (resolved.isEmpty())
        return { path, SaveFailure::DanglingLink };
    if (!QFileInfo(resolved).isFile())
        return { path, SaveFailure::NotAFile };
    return { resolved };
}

std::optional<mode_t> existingMode(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return info.st_mode & 07777;
}

SaveFailure failed(SaveFailure step, int error)
{
    return error == ENOSPC || error == EDQUOT ? SaveFailure::NoRoom : step;
}

SaveFailure createFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return SaveFailure::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFailure::FolderNotWritable;
    default:
        return failed(SaveFailure::CreateFailed, error);
    }
}

bool writeAll(DiskCalls& calls, int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = calls.write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// The temporary the bytes go to.
struct Temporary final {
    int fd = -1;
    QString folder;
    QString fileName;
    QString path; // empty while it has no name
};

// Writes, syncs, names and closes the temporary; the descriptor is closed
// in any case.
SaveFailure fillTemporary(DiskCalls& calls, Temporary& temporary, const QByteArray& bytes, std::optional<mode_t> mode)
{
    SaveFailure failure = SaveFailure::None;
    if (mode && ::fchmod(temporary.fd, *mode) != 0)
        failure = SaveFailure::WriteFailed;
    else if (!writeAll(calls, temporary.fd, bytes))
        failure = failed(SaveFailure::WriteFailed, errno);
    else if (calls.syncData(temporary.fd) != 0)
        failure = failed(SaveFailure::SyncFailed, errno);
    else if (temporary.path.isEmpty()
        && !nameSaveTemporary(temporary.fd, temporary.folder, temporary.fileName, temporary.path))
        failure = createFailure(errno);
    // A failed close may be the first news of a write that did not reach
    // the disk (so network file systems report it); after a failure the
    // descriptor goes either way.
    if (calls.close(temporary.fd) != 0 && failure == SaveFailure::None)
        failure = failed(SaveFailure::CloseFailed, errno);
    return failure;
}

// Without this the rename may be lost in a power cut while the data stays.
SaveFailure syncFolder(DiskCalls& calls, const QString& folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be synced; that says
    // nothing about the disk.
    if (fd < 0)
        return SaveFailure::None;
    const int synced = calls.syncFolder(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems do not sync folders at all.
    if (synced == 0 || error == EINVAL || error == ENOTSUP)
        return SaveFailure::None;
    return SaveFailure::FolderNotSynced;
}

} // namespace

SaveFailure replaceRefusal(const QString& path)
{
    return path.isEmpty() ? SaveFailure::NoPath : resolveTarget(path).refusal;
}

SaveResult replaceOwnFile(const QString& path, const QByteArray& bytes)
{
    if (bytes.size() > MaxOwnFileBytes)
        return { SaveFailure::TooLarge };
    return replaceFile(path, bytes);
}

SaveResult replaceFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return { SaveFailure::NoPath };
    const Target target = resolveTarget(path);
    if (target.refusal != SaveFailure::None)
        return { target.refusal };

    const QFileInfo info(target.path);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    removeStaleSaveTemporaries(folder, name);

    Temporary temporary { -1, folder, name, {} };
    temporary.fd = openSaveTemporary(folder, name, temporary.path);
    if (temporary.fd < 0)
        return { createFailure(errno) };

    const QByteArray finalPath = nativePath(target.path);
    DiskCalls& calls = currentDiskCalls();
    SaveFailure failure = fillTemporary(calls, temporary, bytes, existingMode(finalPath));
    const QByteArray temporaryPath = nativePath(temporary.path);
    if (failure == SaveFailure::None && calls.rename(temporaryPath.constData(), finalPath.constData()) != 0)
        failure = failed(SaveFailure::RenameFailed, errno);
    if (failure != SaveFailure::None) {
        if (!temporary.path.isEmpty())
            ::unlink(temporaryPath.constData());
        return { failure };
    }
    return { syncFolder(calls, folder) };
}

} // namespace tolve

#include "base/RegularFile.h"

#include "base/NativePath.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tolve {

namespace {

constexpr int ReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// The descriptor just opened, when it is a regular file, switched to
// blocking reads; -1 when it is not one, -2 when it cannot be switched.
int keptIfRegular(FileDescriptor file, FileStamp* stamp)
{
    const FileStamp found = stampOfOpenFile(file.get());
    if (!found.exists || !found.isRegular)
        return -1;
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        return -2;
    if (stamp)
        *stamp = found;
    return file.release();
}

// -1 for a path that is not there or not a regular file; -2 for a regular
// file that cannot be opened or read.
int openChecked(const QString& path, FileStamp* stamp)
{
    if (path.isEmpty())
        return -1;
    const QByteArray native = nativePath(path);
    const int opened = ::open(native.constData(), ReadFlags);
    if (opened < 0) {
        struct stat info {};
        const bool regular = ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode);
        return regular ? -2 : -1;
    }
    return keptIfRegular(FileDescriptor(opened), stamp);
}

} // namespace

FileDescriptor::~FileDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int FileDescriptor::release()
{
    return std::exchange(m_descriptor, -1);
}

int openRegularFile(const QString& path, FileStamp* stamp)
{
    const int descriptor = openChecked(path, stamp);
    return descriptor < 0 ? -1 : descriptor;
}

int openRegularFileAt(int folder, const char* name, FileStamp* stamp)
{
    const int opened = ::openat(folder, name, ReadFlags | O_NOFOLLOW);
    if (opened < 0)
        return -1;
    const int descriptor = keptIfRegular(FileDescriptor(opened), stamp);
    return descriptor < 0 ? -1 : descriptor;
}

WholeFile readWholeFile(const QString& path, qint64 maxBytes)
{
    FileStamp stamp;
    const int opened = openChecked(path, &stamp);
    if (opened == -1)
        return {};
    if (opened < 0)
        return { WholeFile::Status::Unreadable, {} };
    FileDescriptor file(opened);
    if (stamp.size > maxBytes)
        return { WholeFile::Status::TooLarge, {} };

    // One byte more than the stamp says tells a file that grew since.
    QByteArray bytes(qsizetype(stamp.size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // A stamp of 100 gives 101 bytes; if those fill up, the buffer doubles to 202, capped at
        // maxBytes + 1. A full buffer of that last size proves the file too large.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes)
                return { WholeFile::Status::TooLarge, {} };
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, qint64(bytes.size()) * 2)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return { WholeFile::Status::Unreadable, {} };
        // There is always room left in the buffer here, so zero can only mean the end of the file.
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return { WholeFile::Status::TooLarge, {} };
    bytes.truncate(filled);
    return { WholeFile::Status::Read, std::move(bytes) };
}

} // namespace tolve

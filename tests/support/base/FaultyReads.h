#pragma once

#include "base/DiskCalls.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

// Reads as the system does and counts the bytes, but for one file, whose
// bytes from an offset on cannot be read (EIO), as a bad sector or a
// network file system gone away would have it. In place while it lives.
class FaultyReads final : public DiskCalls {
public:
    FaultyReads()
        : m_override(*this)
    {
    }

    // From now on every read of path's bytes from offset (0-based) on fails.
    void failFrom(const QString& path, qint64 offset)
    {
        struct stat info {};
        ::stat(path.toLocal8Bit().constData(), &info);
        m_device = info.st_dev;
        m_inode = info.st_ino;
        m_failFrom = offset;
    }
    void heal() { m_failFrom = -1; }

    ssize_t read(int fd, char* data, size_t size) override
    {
        if (m_failFrom >= 0 && isTheFile(fd)) {
            const off_t at = ::lseek(fd, 0, SEEK_CUR);
            if (at >= m_failFrom) {
                errno = EIO;
                return -1;
            }
            size = std::min<size_t>(size, size_t(m_failFrom - at));
        }
        ++readCalls;
        const ssize_t got = DiskCalls::read(fd, data, size);
        if (got > 0)
            bytesRead += got;
        return got;
    }

    qint64 bytesRead = 0;
    qint64 readCalls = 0;

private:
    bool isTheFile(int fd) const
    {
        struct stat info {};
        return ::fstat(fd, &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode;
    }

    DiskCallsOverride m_override;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_failFrom = -1;
};

} // namespace tolve

#pragma once

#include <cstddef>
#include <sys/types.h>

namespace tolve {

// The system calls by which a save puts its bytes on the disk, and by which
// stories and documents are read. They are made through currentDiskCalls(),
// so that a test can stand in a disk that fails where a real one rarely
// does. Each call answers as the system call of its name does: -1 with
// errno set on failure.
class DiskCalls {
public:
    DiskCalls() = default;
    virtual ~DiskCalls() = default;
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;

    // A new file without a name in folder (O_TMPFILE), to write into.
    virtual int openUnnamed(const char* folder);
    virtual ssize_t write(int fd, const char* data, size_t size);
    virtual int syncData(int fd);
    // Like close(2), the descriptor is gone afterwards even when it fails.
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int syncFolder(int folderFd);
    virtual ssize_t read(int fd, char* data, size_t size);
};

DiskCalls& currentDiskCalls();

// Puts calls in the place of the system's while it lives.
class DiskCallsOverride final {
public:
    explicit DiskCallsOverride(DiskCalls& calls);
    ~DiskCallsOverride();
    DiskCallsOverride(const DiskCallsOverride&) = delete;
    DiskCallsOverride& operator=(const DiskCallsOverride&) = delete;

private:
    DiskCalls* m_previous = nullptr;
};

} // namespace tolve

#include "base/DiskCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tolve {

namespace {

DiskCalls& SystemCalls()
{
    static DiskCalls calls;
    return calls;
}

DiskCalls* g_current = nullptr;

} // namespace

int DiskCalls::OpenUnnamed(const char* folder)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

ssize_t DiskCalls::Write(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size);
}

int DiskCalls::SyncData(int fd)
{
    return ::fdatasync(fd);
}

int DiskCalls::Close(int fd)
{
    return ::close(fd);
}

int DiskCalls::Rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int DiskCalls::SyncFolder(int folderFd)
{
    return ::fsync(folderFd);
}

ssize_t DiskCalls::Read(int fd, char* data, size_t size)
{
    return ::read(fd, data, size);
}

DiskCalls& CurrentDiskCalls()
{
    return g_current ? *g_current : SystemCalls();
}

DiskCallsOverride::DiskCallsOverride(DiskCalls& calls)
    : m_previous(g_current)
{
    g_current = &calls;
}

DiskCallsOverride::~DiskCallsOverride()
{
    g_current = m_previous;
}

} // namespace tolve

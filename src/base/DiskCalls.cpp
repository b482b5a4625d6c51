/*
 * Forwards each disk operation straight to the system, and lets one process-wide pointer decide
 * which object answers: the override put in place last, or a shared default built on first use.
 */
#include "base/DiskCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tolve {

namespace {

DiskCalls& systemCalls()
{
    static DiskCalls calls;
    return calls;
}

DiskCalls* g_current = nullptr;

} // namespace

int DiskCalls::openUnnamed(const char* folder)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

ssize_t DiskCalls::write(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size);
}

int DiskCalls::syncData(int fd)
{
    return ::fdatasync(fd);
}

int DiskCalls::close(int fd)
{
    return ::close(fd);
}

int DiskCalls::rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int DiskCalls::syncFolder(int folderFd)
{
    return ::fsync(folderFd);
}

ssize_t DiskCalls::read(int fd, char* data, size_t size)
{
    return ::read(fd, data, size);
}

DiskCalls& currentDiskCalls()
{
    return g_current ? *g_current : systemCalls();
}

DiskCallsOverride::DiskCallsOverride(DiskCalls& calls)
    : m_previous(g_current)
{
    g_current = &calls;
}

DiskCallsOverride::~DiskCallsOverride()
{
    // Overrides nest, so the one made last must go first: each puts back the pointer it found, not
    // the default.
    g_current = m_previous;
}

} // namespace tolve

#include "ThumbnailProcess.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

// Only async-signal-safe calls: the run ends where it is. The thumbnail is
// written through an unnamed temporary file, so nothing is left behind.
extern "C" void endRun(int)
{
    _exit(1);
}

void endRunOn(int signal)
{
    struct sigaction action {};
    action.sa_handler = endRun;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// Sanitizers reserve terabytes of address space for their own books.
#ifdef TOLVE_SANITIZED
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

void setLimit(int resource, rlim_t value)
{
    rlimit limit {};
    if (::getrlimit(resource, &limit) != 0)
        return;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= value)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? value : std::min(value, limit.rlim_max);
    ::setrlimit(resource, &limit);
}

void limitCpuTime()
{
    endRunOn(SIGXCPU);
    setLimit(RLIMIT_CPU, ThumbnailCpuSeconds);
}

// Past the cap Qt's pictures and pages come back empty and are drawn as
// missing; an allocation that cannot fail quietly ends the run instead. Qt's
// own containers throw std::bad_alloc, which the thumbnail catches; one
// thrown where it cannot be caught (through a function that throws nothing)
// ends the run as the cap does, not by abort.
void limitMemory()
{
    setLimit(RLIMIT_CORE, 0);
    std::set_new_handler([] { _exit(1); });
    std::set_terminate([] { _exit(1); });
    if (!Sanitized)
        setLimit(RLIMIT_AS, rlim_t(ThumbnailMebibytes) << 20);
}

// A runtime folder Qt accepts as it is: a folder of the user's own that no
// one else may enter. Without one Qt makes runtime-USER in the temporary
// folder, and in a desktop's thumbnailer sandbox that is the folder the
// thumbnail is to be written to, which must hold nothing else.
bool isUsableRuntimeFolder(const char* path)
{
    struct stat status {};
    return path && *path == '/' && ::stat(path, &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}

// A thumbnail needs no runtime folder, so where there is none Qt is given
// a place it can neither use nor create, for the runtime folder and for the
// temporary one it falls back to: it then makes nothing anywhere. The
// thumbnail itself is written through an unnamed file beside it, never in
// the temporary folder.
void keepQtFromMakingARuntimeFolder()
{
    if (isUsableRuntimeFolder(std::getenv("XDG_RUNTIME_DIR")))
        return;
    // The temporary folder must exist, or Qt would take the root folder.
    ::setenv("XDG_RUNTIME_DIR", "/proc/self/no-runtime-folder", 1);
    ::setenv("TMPDIR", "/proc/self", 1);
}

void* noWork(void*)
{
    return nullptr;
}

bool canStartThread()
{
    pthread_t thread {};
    if (::pthread_create(&thread, nullptr, noWork, nullptr) != 0)
        return false;
    ::pthread_join(thread, nullptr);
    return true;
}

} // namespace

void boundThumbnailProcess()
{
    limitCpuTime();
    limitMemory();
    endRunOn(SIGALRM);
    ::alarm(ThumbnailWallSeconds);
    keepQtFromMakingARuntimeFolder();
}

bool imageThreadsWork()
{
    if (!canStartThread())
        return false;
    QThreadPool* const pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    static QSemaphore started;
    pool->start([] { started.release(); });
    // The thread was just shown to start; only a limit reached by another
    // process in between keeps it from starting now.
    return started.tryAcquire(1, 2000);
}

} // namespace tolve

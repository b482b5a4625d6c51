#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <time.h>

namespace tolve {

// Waits until the coarse clock the kernel stamps files with has passed the
// change time of path, so that a change made next gets a later one: a
// reader's changes come further apart than a test's.
inline void waitPastChangeTime(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > info.st_ctim.tv_sec || (now.tv_sec == info.st_ctim.tv_sec && now.tv_nsec > info.st_ctim.tv_nsec))
            return;
        const struct timespec pause { 0, 1000000 };
        ::nanosleep(&pause, nullptr);
    }
}

} // namespace tolve

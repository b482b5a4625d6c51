#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <time.h>

namespace tolve {

// The kernel stamps files by a coarse clock: two changes within one of its
// ticks get the same change time. A reader's changes come further apart
// than a test's; these wait for the tick a test's next change needs.

inline bool isAfter(const struct timespec& one, const struct timespec& other)
{
    return one.tv_sec > other.tv_sec || (one.tv_sec == other.tv_sec && one.tv_nsec > other.tv_nsec);
}

// Until the coarse clock has passed the time.
inline void waitPast(const struct timespec& time)
{
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (isAfter(now, time))
            return;
        const struct timespec pause { 0, 500000 };
        ::nanosleep(&pause, nullptr);
    }
}

// Until a change made next gets a later change time than path's.
inline void waitPastChangeTime(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        waitPast(info.st_ctim);
}

// Until a change made next gets a later change time than any made so far.
inline void waitForTheNextTick()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    waitPast(now);
}

} // namespace tolve

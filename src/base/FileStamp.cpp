#include "base/FileStamp.h"

#include "base/NativePath.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace tolve {

namespace {

qint64 nanosecondsOf(const struct timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStamp stampOfInfo(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.isFolder = S_ISDIR(info.st_mode);
    stamp.isRegular = S_ISREG(info.st_mode);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = nanosecondsOf(info.st_mtim);
    stamp.changedNs = nanosecondsOf(info.st_ctim);
    stamp.inode = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
    return stamp;
}

qint64 s_clockAhead = 0;

} // namespace

FileStamp stampOf(const QString& path)
{
    struct stat info {};
    const QByteArray native = nativePath(path.isEmpty() ? QStringLiteral(".") : path);
    if (::stat(native.constData(), &info) != 0)
        return {};
    return stampOfInfo(info);
}

FileStamp stampOfOpenFile(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return {};
    return stampOfInfo(info);
}

bool FileStamp::isRecent() const
{
    // File systems stamp with a coarse clock (ticks of milliseconds, or two
    // seconds on some); anything younger than that may change unseen. A
    // time ahead of the clock is as untrustworthy as a recent one.
    const qint64 now = qint64(std::time(nullptr)) + s_clockAhead;
    return now - std::max(modifiedNs, changedNs) / 1000000000 < 3;
}

StampClockOverride::StampClockOverride(qint64 secondsAhead)
    : m_previous(s_clockAhead)
{
    s_clockAhead = secondsAhead;
}

StampClockOverride::~StampClockOverride()
{
    s_clockAhead = m_previous;
}

} // namespace tolve

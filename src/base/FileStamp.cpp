#include "base/FileStamp.h"

#include "base/NativePath.h"


#include <ctime>
#include <sys/stat.h>

namespace tolve {

namespace {

FileStamp stampOfInfo(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.isFolder = S_ISDIR(info.st_mode);
    stamp.isRegular = S_ISREG(info.st_mode);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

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
    // seconds on some); anything younger than that may change unseen.
    const qint64 now = qint64(std::time(nullptr));
    return now - modifiedNs / 1000000000 < 3;
}

} // namespace tolve

/*
 * Creates each prefix of the path in turn: "/a/b" makes "/a", then "/a/b".
 */
#include "base/MakeFolders.h"

#include "base/NativePath.h"

#include <cerrno>
#include <sys/stat.h>

namespace tolve {

bool makeFolders(const QString& folder)
{
    const QByteArray native = nativePath(folder);
    for (qsizetype end = 1; end <= native.size(); ++end) {
        if (end < native.size() && native[end] != '/')
            continue;
        if (::mkdir(native.first(end).constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    // EEXIST is also reported for a plain file, so only this check proves a folder.
    return !native.isEmpty() && ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace tolve

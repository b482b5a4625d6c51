#include "base/LineNumber.h"

#include "base/DiskCalls.h"
#include "base/RegularFile.h"

#include <QByteArray>
#include <algorithm>
#include <unistd.h>

namespace tolve {

qint64 lineAtOffset(const QString& path, qint64 offset)
{
    const int descriptor = openRegularFile(path);
    if (descriptor < 0)
        return 0;
    qint64 line = 1;
    qint64 left = std::max<qint64>(offset - 1, 0);
    bool afterCr = false;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    char* const bytes = chunk.data();
    while (left > 0) {
        const ssize_t got = currentDiskCalls().read(descriptor, bytes, size_t(std::min<qint64>(left, chunk.size())));
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            const char c = bytes[i];
            // CR LF is one break, counted at its LF; a CR alone is counted
            // once the byte after it shows it is alone.
            if (afterCr && c != '\n')
                ++line;
            if (c == '\n')
                ++line;
            afterCr = c == '\r';
        }
        left -= got;
    }
    currentDiskCalls().close(descriptor);
    return line + (afterCr ? 1 : 0);
}

} // namespace tolve

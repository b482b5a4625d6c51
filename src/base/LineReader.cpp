/*
 * Cuts a file into lines on top of a chunk buffer and decodes them. Opening settles descriptor,
 * stamp, encoding and start position; readLine then takes raw bytes from readRawLine, which calls
 * fillBuffer whenever the buffer runs dry. The buffer, the read position and the failure flag are
 * shared by these steps, so a line may span chunks and an error in one call also ends the later
 * ones.
 */
#include "base/LineReader.h"

#include "base/DiskCalls.h"
#include "base/FileStamp.h"
#include "base/FolderConfinement.h"
#include "base/LineBreaks.h"
#include "base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tolve {

namespace {
// Enough for a page of most stories in one read.
constexpr qint64 ChunkSize = 1 << 14;
}

bool LineReader::open(const QString& path, qint64 startOffset, const FolderConfinement* within)
{
    close();
    if (path.isEmpty())
        return false;
    FileStamp stamp;
    const int descriptor = within ? within->open(path, &stamp) : openRegularFile(path, &stamp);
    if (descriptor < 0)
        return false;
    m_descriptor = descriptor;
    m_stamp = stamp;
    m_encoding = detectOpenFileEncoding(descriptor, path, stamp, m_caches);
    m_offset = startOffset < 1 ? 1 : startOffset;
    m_atStart = m_offset == 1;
    // Bytes before the start count as read, so a limit is measured from the file's beginning.
    // Starting at 101 in an 80-byte file gives 80 here, and the first read finds the end.
    m_readTo = std::min(m_offset - 1, stamp.size);
    ::lseek(m_descriptor, off_t(m_readTo), SEEK_SET);
    return true;
}

void LineReader::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    // The limit set by stopAfter is not reset here and holds for the next file opened too.
    m_descriptor = -1;
    m_buffer.clear();
    m_bufferPos = 0;
    m_readTo = 0;
    m_failed = false;
}

// A failed read is not tried again by the same reader: the bytes after it
// would not follow the ones given before.
bool LineReader::fillBuffer()
{
    if (m_failed)
        return false;
    if (m_bufferPos > 0) {
        m_buffer.remove(0, m_bufferPos);
        m_bufferPos = 0;
    }
    // With a limit of 20000, reads from the start ask for at most 16384 bytes, then 3616, then
    // none; reaching the limit is not a failure.
    const qint64 wanted = m_limit < 0 ? ChunkSize : std::min(ChunkSize, m_limit - m_readTo);
    if (wanted <= 0)
        return false;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + qsizetype(wanted));
    ssize_t got = 0;
    do
        got = currentDiskCalls().read(m_descriptor, m_buffer.data() + kept, size_t(wanted));
    while (got < 0 && errno == EINTR);
    m_failed = got < 0;
    m_buffer.resize(kept + std::max<ssize_t>(got, 0));
    m_readTo += std::max<ssize_t>(got, 0);
    return got > 0;
}

// At the limit, one byte more tells a file that ends there, whose last line
// is whole, from one that goes on.
bool LineReader::moreAfterLimit()
{
    if (m_limit < 0 || m_readTo < m_limit || m_failed)
        return false;
    char probe = 0;
    ssize_t got = 0;
    do
        got = currentDiskCalls().read(m_descriptor, &probe, 1);
    while (got < 0 && errno == EINTR);
    // A read error counts as more, so a line that may be cut is withheld.
    return got != 0;
}

std::optional<QByteArray> LineReader::readRawLine()
{
    if (m_descriptor < 0)
        return std::nullopt;
    QByteArray line;
    bool anything = false;
    qint64 spanned = 0;
    m_lineUnended = false;
    for (;;) {
        if (m_bufferPos >= m_buffer.size() && !fillBuffer()) {
            if (m_failed || (anything && moreAfterLimit()))
                return std::nullopt;
            break;
        }
        anything = true;
        const char* data = m_buffer.constData() + m_bufferPos;
        const qsizetype available = m_buffer.size() - m_bufferPos;
        const qsizetype found = findLineBreak(QByteArrayView(data, available), 0).end;
        // A 20 MiB line yields its first 1 MiB, moves the offset 16 MiB on and is marked unended;
        // the next call starts inside it.
        const qsizetype end = qsizetype(std::min<qint64>(found, MaxLineSpan - spanned));
        const qsizetype room = MaxLineBytes - line.size();
        line.append(data, qMin(end, qMax<qsizetype>(room, 0)));
        m_bufferPos += end;
        m_offset += end;
        spanned += end;
        if (end < found) {
            m_lineUnended = true;
            return line;
        }
        if (end == available)
            continue;
        // A line end: CR, CR LF or LF alone.
        const char terminator = m_buffer[m_bufferPos];
        ++m_bufferPos;
        ++m_offset;
        if (terminator == '\r') {
            // A CR may be the chunk's last byte; without this refill its LF would come back as an
            // extra empty line.
            if (m_bufferPos >= m_buffer.size())
                fillBuffer();
            if (m_bufferPos < m_buffer.size() && m_buffer[m_bufferPos] == '\n') {
                ++m_bufferPos;
                ++m_offset;
            }
        }
        return line;
    }
    // "a" and a LF give one line, not a second empty one.
    if (!anything)
        return std::nullopt;
    return line;
}

std::optional<QString> LineReader::readLine()
{
    const bool first = m_atStart;
    m_atStart = false;
    std::optional<QByteArray> raw = readRawLine();
    if (!raw)
        return std::nullopt;
    QByteArrayView bytes(*raw);
    // Only the decoded view loses the byte order mark; nextOffset still counts its three bytes.
    if (first && bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return decodeText(bytes, m_encoding);
}

} // namespace tolve

/*
 * Reads a file line by line through a chunked buffer and decodes each line with the encoding
 * detected at Open. m_offset is 1-based and counts bytes consumed, not bytes buffered, so after a
 * line it names the start of the next one and can be given to Open to resume there.
 */
#include "shell/LineReader.h"

#include <algorithm>

namespace {
// Enough for a page of most stories in one read.
constexpr qint64 ChunkSize = 1 << 14;
}

bool LineReader::Open(const QString& path, qint64 startOffset)
{
    Close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_encoding = DetectFileEncoding(path);
    // Offsets below 1 count as 1. Offset 101 seeks to byte 100, and one past the end seeks to the
    // end.
    m_offset = startOffset < 1 ? 1 : startOffset;
    m_atStart = m_offset == 1;
    // A file opens at its start; only a later offset is worth asking the
    // system for the size and a seek, at every page turn.
    if (!m_atStart)
        m_file.seek(std::min(m_offset - 1, m_file.size()));
    return true;
}

void LineReader::Close()
{
    if (m_file.isOpen())
        m_file.close();
    m_buffer.clear();
    m_bufferPos = 0;
}

bool LineReader::FillBuffer()
{
    // Dropping the consumed bytes first keeps the buffer from growing with the file.
    if (m_bufferPos > 0) {
        m_buffer.remove(0, m_bufferPos);
        m_bufferPos = 0;
    }
    const QByteArray chunk = m_file.read(ChunkSize);
    if (chunk.isEmpty())
        return false;
    m_buffer += chunk;
    return true;
}

std::optional<QByteArray> LineReader::ReadRawLine()
{
    if (!m_file.isOpen())
        return std::nullopt;
    QByteArray line;
    bool anything = false;
    for (;;) {
        if (m_bufferPos >= m_buffer.size() && !FillBuffer())
            break;
        anything = true;
        const char* data = m_buffer.constData() + m_bufferPos;
        const qsizetype available = m_buffer.size() - m_bufferPos;
        qsizetype end = 0;
        while (end < available && data[end] != '\r' && data[end] != '\n')
            ++end;
        // An overlong line is cut at MaxLineBytes, but its remaining bytes are still consumed, so
        // the next line starts in the right place.
        const qsizetype room = MaxLineBytes - line.size();
        line.append(data, qMin(end, qMax<qsizetype>(room, 0)));
        m_bufferPos += end;
        m_offset += end;
        if (end == available)
            continue;
        // A line end: CR, CR LF or LF alone.
        const char terminator = m_buffer[m_bufferPos];
        ++m_bufferPos;
        ++m_offset;
        if (terminator == '\r') {
            // The LF of a CR LF pair may open the next chunk; unread, it would count as an extra
            // empty line.
            if (m_bufferPos >= m_buffer.size())
                FillBuffer();
            if (m_bufferPos < m_buffer.size() && m_buffer[m_bufferPos] == '\n') {
                ++m_bufferPos;
                ++m_offset;
            }
        }
        return line;
    }
    // Tells the end of the file from an empty line; a last line without a line end is still
    // returned.
    if (!anything)
        return std::nullopt;
    return line;
}

std::optional<QString> LineReader::ReadLine()
{
    const bool first = m_atStart;
    m_atStart = false;
    std::optional<QByteArray> raw = ReadRawLine();
    if (!raw)
        return std::nullopt;
    QByteArrayView bytes(*raw);
    // The mark is dropped from the text but stays counted in m_offset.
    if (first && bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return DecodeText(bytes, m_encoding);
}

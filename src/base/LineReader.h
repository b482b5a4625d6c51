#pragma once

#include "base/FileStamp.h"
#include "base/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tolve {

class FolderConfinement;

// Reads a text file line by line from a 1-based byte offset. A line ends at
// CR (a LF right after it is skipped), at a LF alone, or at the end of the
// file; line ends are not part of the line. Only the bytes that are read are
// touched, so reading near the end of a huge file costs what reading near
// its start does. Given caches, the file's encoding is decided once for
// their run rather than at every opening. Bytes are read through
// currentDiskCalls().
class LineReader final {
public:
    explicit LineReader(FileCaches* caches = nullptr)
        : m_caches(caches)
    {
    }
    ~LineReader() { close(); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False when the file cannot be opened: missing, unreadable, or not a
    // regular file (a folder, a device, a FIFO or a socket), or, within a
    // confinement, one it refuses. The file is opened once: its encoding is
    // read through the same descriptor as its lines.
    bool open(const QString& path, qint64 startOffset = 1, const FolderConfinement* within = nullptr);
    bool isOpen() const { return m_descriptor >= 0; }
    void close();

    // Reads no byte past the first maxBytes of the file: a line that does
    // not end within them is not given, nor anything after it, as though the
    // file ended at the last line break before the limit.
    void stopAfter(qint64 maxBytes) { m_limit = maxBytes; }

    // The next line decoded with the file's encoding, or nothing at the end.
    std::optional<QString> readLine();
    // The next line's raw bytes, or nothing at the end.
    std::optional<QByteArray> readRawLine();

    // Whether reading stopped at a read error (a failing disk, a network
    // file system gone away) rather than at the end. The lines given before
    // it are whole; the line the error cut is not given.
    bool failed() const { return m_failed; }

    // 1-based offset of the next line to be read.
    qint64 nextOffset() const { return m_offset; }
    TextEncoding encoding() const { return m_encoding; }
    // The stamp of the file open now, as it was when it was opened.
    const FileStamp& stamp() const { return m_stamp; }

    // Whether the last line given did not end within MaxLineSpan bytes: the
    // next line is read from where it stopped, inside it.
    bool lineUnended() const { return m_lineUnended; }

    // Lines longer than this are cut; the rest of such a line is skipped so
    // that no file can make the viewer hold unbounded text.
    static constexpr qint64 MaxLineBytes = 1 << 20;
    // Skipping stops too: no line takes more than this many bytes of the
    // file (the most a document is read for), so that a line of 100 GB, a
    // sparse file, costs what reading 16 MiB costs.
    static constexpr qint64 MaxLineSpan = qint64(16) << 20;

private:
    bool fillBuffer();
    bool moreAfterLimit();

    // A plain descriptor: a page turn opens the story, and the one fstat that
    // rejects anything but a regular file also gives the size and the stamp
    // for the encoding.
    FileCaches* m_caches = nullptr;
    int m_descriptor = -1;
    QByteArray m_buffer;
    qsizetype m_bufferPos = 0;
    qint64 m_offset = 1;
    // Bytes the descriptor has given since the file's start, and how many it
    // may give.
    qint64 m_readTo = 0;
    qint64 m_limit = -1;
    bool m_atStart = true;
    bool m_failed = false;
    bool m_lineUnended = false;
    TextEncoding m_encoding = TextEncoding::Cp932;
    FileStamp m_stamp;
};

} // namespace tolve

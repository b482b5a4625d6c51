#pragma once

#include "base/FileStamp.h"

#include <QByteArray>
#include <QString>

namespace tolve {

// Every file the viewer reads (stories, documents, pictures, the settings,
// the story list) must be a regular file. A device, FIFO or socket named in
// their place reads as a missing file at once: opening one the usual way
// could wait forever (a FIFO without a writer) or never reach an end
// (/dev/zero).

// A descriptor open for reading, or -1 when path is not a readable regular
// file. It is opened without blocking, checked with fstat before anything
// is read, and then switched back to blocking reads. The stamp, when asked
// for, is the one fstat gave.
int openRegularFile(const QString& path, FileStamp* stamp = nullptr);

// The same for the entry name of the folder open as the descriptor folder,
// where name is no link: a link is not followed, so a name that became one
// since it was looked at cannot lead the reader elsewhere.
int openRegularFileAt(int folder, const char* name, FileStamp* stamp = nullptr);

// Closes a descriptor however its reader leaves.
class FileDescriptor final {
public:
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_descriptor; }
    int release();

private:
    int m_descriptor = -1;
};

struct WholeFile final {
    enum class Status {
        Read,
        // Nothing there, or not a regular file: read as missing.
        Missing,
        // A regular file that could not be opened or read.
        Unreadable,
        // A regular file larger than the reader takes.
        TooLarge,
    };
    Status status = Status::Missing;
    QByteArray bytes;
};

// The settings file and the story list are small; one larger than this is
// not the viewer's to parse, and is never read whole.
inline constexpr qint64 MaxOwnFileBytes = qint64(16) << 20;

// Reads a whole regular file of at most maxBytes. Only what the file holds
// is allocated, not maxBytes.
WholeFile readWholeFile(const QString& path, qint64 maxBytes);

} // namespace tolve

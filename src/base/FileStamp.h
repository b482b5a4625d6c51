#pragma once

#include <QString>

namespace tolve {

// What tells whether a file changed: its size and modification time, read
// with one system call and no time-zone work, so caches can check it at
// every page turn.
struct FileStamp final {
    bool exists = false;
    bool isFolder = false;
    bool isRegular = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;

    // True when the stamp is too recent to tell a later change in the same
    // clock tick apart; caches should not trust such a stamp.
    bool isRecent() const;
};

FileStamp stampOf(const QString& path);
// The stamp of a file already open, which cannot have been swapped for
// another between the look and the read.
FileStamp stampOfOpenFile(int descriptor);

} // namespace tolve

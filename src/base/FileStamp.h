#pragma once

#include <QString>

namespace tolve {

// What tells whether a file changed, read with one system call and no
// time-zone work, so caches can check it at every page turn. Size and
// modification time alone miss a file renamed over by another of the same
// size and time (mv, cp -p, a symlink retargeted, a folder swapped) and a
// file edited with its time put back: the inode and device tell the first,
// and the change time, which no one can set, tells both.
struct FileStamp final {
    bool exists = false;
    bool isFolder = false;
    bool isRegular = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp&) const = default;

    // True when the stamp is too recent to tell a later change in the same
    // clock tick apart, by its modification or its change time; caches
    // should not trust such a stamp.
    bool isRecent() const;
};

FileStamp stampOf(const QString& path);
// The stamp of a file already open, which cannot have been swapped for
// another between the look and the read.
FileStamp stampOfOpenFile(int descriptor);

// Stamps are told recent by the system's clock, but while one of these
// lives, by a clock that many seconds ahead of it: a run that has just
// written and dated its own files (the tests, the benchmarks, the fuzzers)
// can trust them at once, which it could not by their change time, which
// is always now. Whoever sets one must never change a file twice in one
// tick of the file system's clock.
class StampClockOverride final {
public:
    explicit StampClockOverride(qint64 secondsAhead);
    ~StampClockOverride();
    StampClockOverride(const StampClockOverride&) = delete;
    StampClockOverride& operator=(const StampClockOverride&) = delete;

private:
    qint64 m_previous = 0;
};

} // namespace tolve

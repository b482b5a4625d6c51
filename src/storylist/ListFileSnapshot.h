#pragma once

#include "base/RegularFile.h"

#include <QByteArray>
#include <QString>

namespace tolve {

// The list file as the editor found it, kept so that the editor can tell
// before it writes whether someone else (a second viewer's editor, a hand
// edit) has changed the file since.
struct ListFileSnapshot final {
    // Missing, read, or there but not read (too large, unreadable).
    WholeFile::Status status = WholeFile::Status::Missing;
    qint64 size = 0;
    // A digest of the bytes, so that a list is not kept twice in memory.
    QByteArray digest;

    bool operator==(const ListFileSnapshot&) const = default;
};

// Taken before the list is read: a change between the two then shows as a
// change, never the other way round. The modification time is left out:
// a file rewritten with the same bytes loses nothing when written over.
ListFileSnapshot snapshotListFile(const QString& listPath);

// True when the file at listPath is no longer what snapshot saw: other
// bytes, created, removed, or no longer readable since.
bool listFileChangedSince(const ListFileSnapshot& snapshot, const QString& listPath);

} // namespace tolve

#pragma once

#include "base/SaveResult.h"
#include "storylist/StoryList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tolve {

// One line per entry: the path, a space, the name. A path holding a space
// is written in double quotes (a quote inside doubled) so that it survives
// a load, as is a first path whose bytes would begin the file as a UTF-8
// byte-order mark; a line that does not begin with a quote splits at its
// first space, and a line with no space at all is both path and name. A
// byte no character of the file's encoding holds is kept (see KeptByte)
// and written back as itself.
StoryList parseStoryList(QByteArrayView content);
QByteArray formatStoryList(const StoryList& list);

// A list of more entries than this is not read, as one of more bytes than
// MaxOwnFileBytes is not: 16 MiB of line ends would be 16.7 million empty
// entries, two texts each in memory (830 MB), and a chooser of as many rows.
// No list the editor makes grows past it unseen: a save of more is refused.
inline constexpr qsizetype MaxStoryListEntries = 65536;

struct StoryListLoad final {
    StoryList list;
    // False only when a file is there but cannot be read whole; a missing
    // file is an empty list, not an error.
    bool readable = true;
    // Why it was not read: it is larger than a list is read.
    bool tooLarge = false;
};

// Reads the file at listPath whole when it is a regular file of at
// most MaxOwnFileBytes and MaxStoryListEntries lines, so that a wrong file
// named as the list cannot exhaust memory. A device, FIFO or socket there
// reads as missing.
StoryListLoad loadStoryList(const QString& listPath);

// Replaces the file at listPath by way of a temporary file (see
// ReplaceFile), so a failed save leaves the old list as it was. On failure
// the reason comes back; a read-only list is refused, and so is one that
// would not be read back: past MaxOwnFileBytes or MaxStoryListEntries.
SaveResult saveStoryList(const QString& listPath, const StoryList& list);

} // namespace tolve

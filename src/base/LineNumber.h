#pragma once

#include <QString>
#include <QtGlobal>

namespace tolve {

// The line (1 the first) of the file at path that the byte at offset (1
// its first) begins, lines ending as LineBreaks.h cuts them; the line after
// the last when offset lies past the end, and 0 when the file cannot be
// read. Every encoding a story may be in writes CR and LF as those bytes
// alone, so the bytes are counted without decoding them.
qint64 lineAtOffset(const QString& path, qint64 offset);

} // namespace tolve

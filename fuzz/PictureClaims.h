#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tolve {

// How many pixels a picture file's header claims, 0 when it claims none
// that can be read; asked of a reader of its own, which decides by the bytes
// alone as the picture loader does. The targets leave out pictures that
// claim many pixels and would only be slow to decode.
qint64 claimedPixels(const QByteArray& file);

} // namespace tolve

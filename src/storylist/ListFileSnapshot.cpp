#include "storylist/ListFileSnapshot.h"

#include <QCryptographicHash>

namespace tolve {

ListFileSnapshot SnapshotListFile(const QString& listPath)
{
    // Read as the list is read, so that what is there but cannot be a list
    // (a device, a FIFO) counts as missing here too.
    const WholeFile file = ReadWholeFile(listPath, MaxOwnFileBytes);
    return { file.status, file.bytes.size(), QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256) };
}

bool ListFileChangedSince(const ListFileSnapshot& snapshot, const QString& listPath)
{
    return SnapshotListFile(listPath) != snapshot;
}

} // namespace tolve

#include "storylist/ListFileSnapshot.h"

#include <QCryptographicHash>

namespace tolve {

ListFileSnapshot snapshotListFile(const QString& listPath)
{
    // Read as the list is read, so that what is there but cannot be a list
    // (a device, a FIFO) counts as missing here too.
    const WholeFile file = readWholeFile(listPath, MaxOwnFileBytes);
    return { file.status, file.bytes.size(), QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256) };
}

bool listFileChangedSince(const ListFileSnapshot& snapshot, const QString& listPath)
{
    return snapshotListFile(listPath) != snapshot;
}

} // namespace tolve

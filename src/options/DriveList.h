#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

// The "drives" of a Linux desktop: the roots of the mounted file systems.

// The mount roots of the running system, in drive-list order.
QStringList mountedDriveRoots();

// A drive list and its selected entry.
struct DriveChoices final {
    QStringList roots;
    int current = 0;
};

// The mounted roots with the one holding the current directory selected.
DriveChoices mountedDrives();

// Drive-list order: "/" first, the other roots after it in name order, each
// root once.
QStringList orderDriveRoots(QStringList roots);

// Index of the root that holds path (the longest root it lies under), or 0
// when none does, so the list always has a selection.
int driveHolding(const QStringList& roots, const QString& path);

} // namespace tolve

#pragma once

#include <QString>
#include <QStringList>

// The "drives" of a Linux desktop: the roots of the mounted file systems.

// The mount roots of the running system, in drive-list order.
QStringList MountedDriveRoots();

// Drive-list order: "/" first, the other roots after it in name order, each
// root once.
QStringList OrderDriveRoots(QStringList roots);

// Index of the root that holds path (the longest root it lies under), or 0
// when none does, so the list always has a selection.
int DriveHolding(const QStringList& roots, const QString& path);

/*
 * Turns the mounted volumes into an ordered list of roots and finds the root that a path lies
 * under. The index from driveHolding fits only the list it was given, so mountedDrives orders the
 * roots before asking for it.
 */
#include "options/DriveList.h"

#include "base/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace tolve {

QStringList mountedDriveRoots()
{
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        // Containers bind-mount single files (/etc/hosts); only folders are drives.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    // A container may hide "/" from the mount table; the tree still starts there.
    roots << QStringLiteral("/");
    return orderDriveRoots(roots);
}

DriveChoices mountedDrives()
{
    DriveChoices drives { mountedDriveRoots() };
    drives.current = driveHolding(drives.roots, QDir::currentPath());
    return drives;
}

QStringList orderDriveRoots(QStringList roots)
{
    roots.removeDuplicates();
    roots.removeAll(QString());
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        // Comparing "/" with itself must give false, as std::sort needs a strict order.
        if (a == u"/" || b == u"/")
            return a == u"/" && b != u"/";
        return a < b;
    });
    return roots;
}

int driveHolding(const QStringList& roots, const QString& path)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString& root = roots[i];
        // The added separator keeps /mnt/a from holding /mnt/ab.
        const bool holds = path == root || path.startsWith(withTrailingSeparator(root));
        // For /home/x both "/" and "/home" match; with 5 characters against 1, "/home" wins.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best < 0 ? 0 : best;
}

} // namespace tolve

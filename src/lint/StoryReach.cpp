#include "lint/StoryReach.h"

#include "base/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace tolve {

QString RealPlaceOf(const QString& path)
{
    return QFileInfo(path.isEmpty() ? QStringLiteral(".") : path).canonicalFilePath();
}

bool LiesOutsideFolder(const QString& realFile, const QString& realFolder)
{
    if (realFolder.isEmpty())
        return true;
    const QString inside = realFolder.endsWith(u'/') ? realFolder : realFolder + u'/';
    return !realFile.startsWith(inside);
}

QString DescribePlace(const QString& foundPath, const QString& realPlace)
{
    const QString found = QDir::cleanPath(QFileInfo(foundPath).absoluteFilePath());
    if (found == realPlace)
        return DisplayPath(found);
    return DisplayPath(found) + QStringLiteral(", a link to ") + DisplayPath(realPlace);
}

} // namespace tolve

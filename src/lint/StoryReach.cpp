/*
 * Compares places on disk as plain text, so liesOutsideFolder needs both its paths resolved by
 * realPlaceOf first.
 */
#include "lint/StoryReach.h"

#include "base/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace tolve {

QString realPlaceOf(const QString& path)
{
    return QFileInfo(path.isEmpty() ? QStringLiteral(".") : path).canonicalFilePath();
}

bool liesOutsideFolder(const QString& realFile, const QString& realFolder)
{
    // Without this, an empty folder would become "/" below and hold every absolute path.
    if (realFolder.isEmpty())
        return true;
    // The closing slash keeps "/a/story2/x" from counting as inside "/a/story".
    const QString inside = realFolder.endsWith(u'/') ? realFolder : realFolder + u'/';
    return !realFile.startsWith(inside);
}

QString describePlace(const QString& foundPath, const QString& realPlace)
{
    const QString found = QDir::cleanPath(QFileInfo(foundPath).absoluteFilePath());
    if (found == realPlace)
        return displayPath(found);
    return displayPath(found) + QStringLiteral(", a link to ") + displayPath(realPlace);
}

} // namespace tolve

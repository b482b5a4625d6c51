#include "shell/ReplaceFile.h"

#include <QFileInfo>
#include <QSaveFile>

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    // The rename would put a plain file in the place of a device or a
    // folder, or of what a link leads to.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile::commit does not notice a buffered write that fails when it
    // is flushed (a disk that fills up part of the way), so flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

#include "app/ProgramFiles.h"

#include "base/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFilePath(const QString& programFolder, const QString& fileName, const QString& configFolder,
    bool programFolderWritable)
{
    const QString beside = programFolder + fileName;
    if (programFolderWritable || configFolder.isEmpty() || QFileInfo(beside).isFile())
        return beside;
    return WithTrailingSeparator(configFolder) + fileName;
}

ProgramFiles LocateProgramFiles(const QString& executablePath, const QString& configFolder)
{
    // A link to the viewer (say in ~/bin) must find the files of the real
    // program, not files beside the link.
    const QString canonical = QFileInfo(executablePath).canonicalFilePath();
    const QFileInfo executable(canonical.isEmpty() ? executablePath : canonical);

    ProgramFiles files;
    files.folder = WithTrailingSeparator(executable.absolutePath());
    // A Linux program has no extension: every dot belongs to its name, so
    // tolve-1.35 keeps tolve-1.35.ini.
    files.name = executable.fileName();
    const bool writable = QFileInfo(executable.absolutePath()).isWritable();
    files.iniPath = ProgramFilePath(files.folder, files.name + QStringLiteral(".ini"), configFolder, writable);
    files.listPath = ProgramFilePath(files.folder, files.name + QStringLiteral(".lst"), configFolder, writable);
    return files;
}

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

#include "app/ProgramFiles.h"

#include "base/FileStamp.h"
#include "base/NativePath.h"
#include "base/Paths.h"
#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace tolve {

namespace {

// Qt's own file classes would lose the bytes of a name that is not UTF-8.
QString realPath(const QString& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(nativePath(path).constData(), resolved))
        return QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    return pathFromNative(resolved);
}

bool isWritableFolder(const QString& folder)
{
    return ::access(nativePath(folder).constData(), W_OK) == 0;
}

// The data folder an installed copy's marker names, or empty when the copy
// is not installed. The marker holds a path relative to the programs, so a
// tree installed under any prefix, or moved as a whole (DESTDIR, a package),
// still finds it.
QString installedDataFolder(const QString& programFolder)
{
    constexpr qint64 MaxMarkerBytes = 4096;
    const WholeFile marker = readWholeFile(programFolder + QLatin1String(InstalledMarkerName), MaxMarkerBytes);
    if (marker.status != WholeFile::Status::Read)
        return {};
    const QString relative = pathFromNative(marker.bytes.trimmed());
    const QString folder = QDir::isAbsolutePath(relative) ? relative : programFolder + relative;
    return withTrailingSeparator(QDir::cleanPath(folder));
}

} // namespace

QString programFilePath(const QString& programFolder, const QString& fileName, const QString& configFolder,
    bool programFolderWritable)
{
    const QString beside = programFolder + fileName;
    if (programFolderWritable || configFolder.isEmpty() || stampOf(beside).isRegular)
        return beside;
    return withTrailingSeparator(configFolder) + fileName;
}

ProgramFiles locateProgramFiles(const QString& executablePath, const QString& configFolder)
{
    // A link to the viewer (say in ~/bin) must find the files of the real
    // program, not files beside the link.
    const QString executable = realPath(executablePath);
    const qsizetype slash = executable.lastIndexOf(u'/');

    ProgramFiles files;
    files.folder = executable.first(slash + 1);
    // A Linux program has no extension: every dot belongs to its name, so
    // tolve-1.35 keeps tolve-1.35.ini.
    files.name = executable.sliced(slash + 1);
    const QString iniName = files.name + QStringLiteral(".ini");
    const QString listName = files.name + QStringLiteral(".lst");

    const QString dataFolder = installedDataFolder(files.folder);
    if (!dataFolder.isEmpty()) {
        files.startFolder = dataFolder;
        // Without a configuration folder the settings are not kept at all
        // rather than beside the shared programs.
        if (!configFolder.isEmpty()) {
            files.iniPath = withTrailingSeparator(configFolder) + iniName;
            files.listPath = withTrailingSeparator(configFolder) + listName;
        }
        return files;
    }
    files.startFolder = files.folder;
    const bool writable = isWritableFolder(files.folder);
    files.iniPath = programFilePath(files.folder, iniName, configFolder, writable);
    files.listPath = programFilePath(files.folder, listName, configFolder, writable);
    return files;
}

QString runningExecutablePath()
{
    QByteArray native(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", native.data(), size_t(native.size()));
    if (length <= 0 || length >= native.size())
        return QCoreApplication::applicationFilePath();
    native.truncate(length);
    return pathFromNative(native);
}

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace tolve

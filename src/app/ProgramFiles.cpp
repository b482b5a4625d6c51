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
QString RealPath(const QString& path)
{
    char resolved[PATH_MAX];
    if (!::realpath(NativePath(path).constData(), resolved))
        return QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
    return PathFromNative(resolved);
}

bool IsWritableFolder(const QString& folder)
{
    return ::access(NativePath(folder).constData(), W_OK) == 0;
}

// The data folder an installed copy's marker names, or empty when the copy
// is not installed. The marker holds a path relative to the programs, so a
// tree installed under any prefix, or moved as a whole (DESTDIR, a package),
// still finds it.
QString InstalledDataFolder(const QString& programFolder)
{
    constexpr qint64 MaxMarkerBytes = 4096;
    const WholeFile marker = ReadWholeFile(programFolder + QLatin1String(InstalledMarkerName), MaxMarkerBytes);
    if (marker.status != WholeFile::Status::Read)
        return {};
    const QString relative = PathFromNative(marker.bytes.trimmed());
    const QString folder = QDir::isAbsolutePath(relative) ? relative : programFolder + relative;
    return WithTrailingSeparator(QDir::cleanPath(folder));
}

} // namespace

QString ProgramFilePath(const QString& programFolder, const QString& fileName, const QString& configFolder,
    bool programFolderWritable)
{
    const QString beside = programFolder + fileName;
    if (programFolderWritable || configFolder.isEmpty() || StampOf(beside).isRegular)
        return beside;
    return WithTrailingSeparator(configFolder) + fileName;
}

ProgramFiles LocateProgramFiles(const QString& executablePath, const QString& configFolder)
{
    // A link to the viewer (say in ~/bin) must find the files of the real
    // program, not files beside the link.
    const QString executable = RealPath(executablePath);
    const qsizetype slash = executable.lastIndexOf(u'/');

    ProgramFiles files;
    files.folder = executable.first(slash + 1);
    // A Linux program has no extension: every dot belongs to its name, so
    // tolve-1.35 keeps tolve-1.35.ini.
    files.name = executable.sliced(slash + 1);
    const QString iniName = files.name + QStringLiteral(".ini");
    const QString listName = files.name + QStringLiteral(".lst");

    const QString dataFolder = InstalledDataFolder(files.folder);
    if (!dataFolder.isEmpty()) {
        files.startFolder = dataFolder;
        // Without a configuration folder the settings are not kept at all
        // rather than beside the shared programs.
        if (!configFolder.isEmpty()) {
            files.iniPath = WithTrailingSeparator(configFolder) + iniName;
            files.listPath = WithTrailingSeparator(configFolder) + listName;
        }
        return files;
    }
    files.startFolder = files.folder;
    const bool writable = IsWritableFolder(files.folder);
    files.iniPath = ProgramFilePath(files.folder, iniName, configFolder, writable);
    files.listPath = ProgramFilePath(files.folder, listName, configFolder, writable);
    return files;
}

QString RunningExecutablePath()
{
    QByteArray native(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", native.data(), size_t(native.size()));
    if (length <= 0 || length >= native.size())
        return QCoreApplication::applicationFilePath();
    native.truncate(length);
    return PathFromNative(native);
}

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace tolve

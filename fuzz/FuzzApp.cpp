#include "FuzzApp.h"
#include "FuzzInput.h"

#include "base/FileStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace tolve {

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// Scratch files go to a memory file system when there is one: on a disk,
// truncating and writing them cost more than most inputs' own work.
QString scratchTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (memory.isDir() && memory.isWritable())
        return QStringLiteral("/dev/shm/tolve-fuzz-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/tolve-fuzz-XXXXXX");
}

QString scratchPath(const QString& name)
{
    static const QString folder = fuzzScratchFolder() + u'/';
    return name.isEmpty() ? fuzzScratchFolder() : folder + name;
}

// The files' times count up from here, 2000-01-01; the folders' lie in the
// day before.
constexpr time_t FilesStart = 946684800;

// What WriteScratchFile left in each file: writing and dating them anew for
// every input cost a tenth of the story target's time, and the new stamps
// made every picture be found and decoded again.
struct Written final {
    QByteArray bytes;
    FileStamp stamp;
};

QHash<QString, Written>& writtenFiles()
{
    static QHash<QString, Written> files;
    return files;
}

// Whether the file still is what the last write left: code under test may
// have saved over it since.
bool unchanged(const QString& path, const QByteArray& bytes)
{
    const auto written = writtenFiles().constFind(path);
    return written != writtenFiles().cend() && written->bytes == bytes && stampOf(path) == written->stamp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never destroyed: the fuzzer ends the process from inside a run.
    static QGuiApplication* app = nullptr;
    if (app)
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "tolve-fuzz";
    static char* argv[] = { name, nullptr };
    app = new QGuiApplication(argc, argv);
    // Every write of a scratch file gives it a modification time no write
    // before had, so its stamp tells every change; its change time, always
    // a moment ago, would keep the caches from trusting a file for the
    // seconds after each write.
    static const StampClockOverride trusted(60);
    return 0;
}

QString fuzzScratchFolder()
{
    static QTemporaryDir folder(scratchTemplate());
    return folder.path();
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

QString writeScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchPath(name);
    if (unchanged(path, bytes))
        return path;
    if (!writtenFiles().contains(path))
        QDir().mkpath(QFileInfo(path).path());
    // Through the system calls: Qt's files and times cost as much again as
    // the writing itself.
    const QByteArray native = QFile::encodeName(path);
    const int file = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        fuzzFailure("cannot write a scratch file");
    if (!writeAll(file, bytes))
        fuzzFailure("cannot write a scratch file");
    // Dated in the past, as the files of a story are, so that the caches
    // trust the stamps; each write gets a time of its own, so that no cache
    // takes one input's file for the last one's.
    static time_t writes = 0;
    const struct timespec when { FilesStart + ++writes, 0 };
    const struct timespec times[2] { when, when };
    if (::futimens(file, times) != 0)
        fuzzFailure("cannot date a scratch file");
    const FileStamp stamp = stampOfOpenFile(file);
    if (stamp == writtenFiles().value(path).stamp)
        fuzzFailure("a scratch file kept its stamp through a write");
    writtenFiles().insert(path, Written { bytes, stamp });
    ::close(file);
    return path;
}

void removeScratchFile(const QString& name)
{
    const QString path = scratchPath(name);
    // Only what was written here can be there.
    if (writtenFiles().remove(path))
        QFile::remove(path);
}

void dateScratchFolder(const QString& name, int contents)
{
    // Before the files' times, which count up from FilesStart.
    const struct timespec when { FilesStart - 86400 + contents, 0 };
    const struct timespec times[2] { when, when };
    const QByteArray path = QFile::encodeName(scratchPath(name));
    if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0)
        fuzzFailure("cannot date a scratch folder");
}

} // namespace tolve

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

void Quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// Scratch files go to a memory file system when there is one: on a disk,
// truncating and writing them cost more than most inputs' own work.
QString ScratchTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (memory.isDir() && memory.isWritable())
        return QStringLiteral("/dev/shm/tolve-fuzz-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/tolve-fuzz-XXXXXX");
}

QString ScratchPath(const QString& name)
{
    static const QString folder = FuzzScratchFolder() + u'/';
    return name.isEmpty() ? FuzzScratchFolder() : folder + name;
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

QHash<QString, Written>& WrittenFiles()
{
    static QHash<QString, Written> files;
    return files;
}

// Whether the file still is what the last write left: code under test may
// have saved over it since.
bool Unchanged(const QString& path, const QByteArray& bytes)
{
    const auto written = WrittenFiles().constFind(path);
    return written != WrittenFiles().cend() && written->bytes == bytes && StampOf(path) == written->stamp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never destroyed: the fuzzer ends the process from inside a run.
    static QGuiApplication* app = nullptr;
    if (app)
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    static int argc = 1;
    static char name[] = "tolve-fuzz";
    static char* argv[] = { name, nullptr };
    app = new QGuiApplication(argc, argv);
    return 0;
}

QString FuzzScratchFolder()
{
    static QTemporaryDir folder(ScratchTemplate());
    return folder.path();
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = ScratchPath(name);
    if (Unchanged(path, bytes))
        return path;
    if (!WrittenFiles().contains(path))
        QDir().mkpath(QFileInfo(path).path());
    // Through the system calls: Qt's files and times cost as much again as
    // the writing itself.
    const QByteArray native = QFile::encodeName(path);
    const int file = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        FuzzFailure("cannot write a scratch file");
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written <= 0)
            FuzzFailure("cannot write a scratch file");
        done += written;
    }
    // Dated in the past, as the files of a story are, so that the caches
    // trust the stamps; each write gets a time of its own, so that no cache
    // takes one input's file for the last one's.
    static time_t writes = 0;
    const struct timespec when { FilesStart + ++writes, 0 };
    const struct timespec times[2] { when, when };
    if (::futimens(file, times) != 0)
        FuzzFailure("cannot date a scratch file");
    const FileStamp stamp = StampOfOpenFile(file);
    if (stamp == WrittenFiles().value(path).stamp)
        FuzzFailure("a scratch file kept its stamp through a write");
    WrittenFiles().insert(path, Written { bytes, stamp });
    ::close(file);
    return path;
}

void RemoveScratchFile(const QString& name)
{
    const QString path = ScratchPath(name);
    // Only what was written here can be there.
    if (WrittenFiles().remove(path))
        QFile::remove(path);
}

void DateScratchFolder(const QString& name, int contents)
{
    // Before the files' times, which count up from FilesStart.
    const struct timespec when { FilesStart - 86400 + contents, 0 };
    const struct timespec times[2] { when, when };
    const QByteArray path = QFile::encodeName(ScratchPath(name));
    if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0)
        FuzzFailure("cannot date a scratch folder");
}

} // namespace tolve

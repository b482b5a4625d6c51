#include "FuzzApp.h"
#include "FuzzInput.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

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
    const QString path = QDir(FuzzScratchFolder()).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        FuzzFailure("cannot write a scratch file");
    file.write(bytes);
    // Dated in the past, as the files of a story are, so that the caches
    // trust the stamps; each write gets a time of its own, so that no cache
    // takes one input's file for the last one's.
    static qint64 writes = 0;
    file.setFileTime(QDateTime::fromSecsSinceEpoch(946684800 + ++writes), QFileDevice::FileModificationTime);
    return path;
}

void DateScratchFolder(const QString& name, int contents)
{
    // Before the files' times, which count up from the same start.
    constexpr time_t Start = 946684800 - 86400;
    const struct timespec when { Start + contents, 0 };
    const struct timespec times[2] { when, when };
    const QByteArray path = QFile::encodeName(QDir(FuzzScratchFolder()).filePath(name));
    if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0)
        FuzzFailure("cannot date a scratch folder");
}

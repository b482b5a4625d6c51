#include "base/SaveTemporaries.h"

#include "base/DiskCalls.h"
#include "base/NativePath.h"

#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

constexpr char16_t Prefix[] = u".tolve-save.";
constexpr qsizetype SuffixLength = 6;
constexpr time_t StaleSeconds = 60;

QString namePrefix(const QString& fileName)
{
    return QString::fromUtf16(Prefix) + fileName + u'.';
}

bool isSuffixCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Drawn from the system for every name, so that processes forked from one
// another never draw the same names in the same order.
QString randomSuffix()
{
    static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (qsizetype i = 0; i < SuffixLength; ++i)
        suffix += QChar(Characters[QRandomGenerator::system()->bounded(int(sizeof Characters - 1))]);
    return suffix;
}

// Tries create with fresh names until one is free: the result of create,
// or -1 with errno set. path receives the name tried last.
int underFreshName(const QString& folder, const QString& fileName, QString& path,
    const std::function<int(const QByteArray&)>& create)
{
    const QString prefix = QDir(folder).filePath(namePrefix(fileName));
    // A clash with another save's name is all but impossible; a few tries
    // are enough to get past one.
    constexpr int Attempts = 16;
    int result = -1;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        path = prefix + randomSuffix();
        result = create(nativePath(path));
        if (result >= 0 || errno != EEXIST)
            break;
    }
    if (result < 0)
        path.clear();
    return result;
}

bool isStalePlainFile(const QString& path)
{
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return info.st_mtime < std::time(nullptr) - StaleSeconds;
}

} // namespace

bool isSaveTemporaryOf(const QString& entry, const QString& fileName)
{
    const QString prefix = namePrefix(fileName);
    if (entry.size() != prefix.size() + SuffixLength || !entry.startsWith(prefix))
        return false;
    const QStringView suffix = QStringView(entry).sliced(prefix.size());
    return std::all_of(suffix.begin(), suffix.end(), isSuffixCharacter);
}

void removeStaleSaveTemporaries(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (!isSaveTemporaryOf(entry, fileName))
            continue;
        const QString path = dir.filePath(entry);
        if (isStalePlainFile(path))
            ::unlink(nativePath(path).constData());
    }
}

int openSaveTemporary(const QString& folder, const QString& fileName, QString& path)
{
    path.clear();
    const int fd = currentDiskCalls().openUnnamed(nativePath(folder).constData());
    if (fd >= 0)
        return fd;
    // Not every file system has unnamed files; a named one does the same
    // work, only a kill leaves it behind.
    return underFreshName(folder, fileName, path, [](const QByteArray& name) {
        return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
}

bool nameSaveTemporary(int fd, const QString& folder, const QString& fileName, QString& path)
{
    const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(fd);
    return underFreshName(folder, fileName, path, [fd, &unnamed](const QByteArray& name) {
        const int linked = ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
        if (linked == 0 || errno != ENOENT)
            return linked;
        // Without /proc only this way is left, which needs a privilege.
        return ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
    }) >= 0;
}

} // namespace tolve

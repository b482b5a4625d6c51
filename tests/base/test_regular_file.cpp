/*
 * Checks that only regular files are read, that the size limit holds and that each kind of failure
 * has its own status. The cases put FIFOs, links, devices and folders where a file is expected,
 * through readWholeFile, openRegularFile and ProfileFile. A regression on a FIFO may show as a
 * test that hangs, not as one that fails.
 */
#include "base/ProfileFile.h"
#include "base/RegularFile.h"

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

// Gives an empty path when the FIFO cannot be made. Callers must assert on that first, since an
// empty path also reads as missing and would let the test pass for nothing.
QString makeFifo(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

} // namespace

// A FIFO without a writer would block a plain open forever, and /dev/zero
// never ends: both must read as missing at once.
TEST(RegularFile, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    ASSERT_FALSE(fifo.isEmpty());
    QFile::link(fifo, dir.filePath(QStringLiteral("to-pipe")));
    writeBytes(dir.filePath(QStringLiteral("plain")), "abc");

    const struct {
        QString path;
        WholeFile::Status status;
    } cases[] = {
        { dir.filePath(QStringLiteral("plain")), WholeFile::Status::Read },
        { dir.filePath(QStringLiteral("absent")), WholeFile::Status::Missing },
        { dir.path(), WholeFile::Status::Missing },
        { fifo, WholeFile::Status::Missing },
        { dir.filePath(QStringLiteral("to-pipe")), WholeFile::Status::Missing },
        { QStringLiteral("/dev/zero"), WholeFile::Status::Missing },
        { QString(), WholeFile::Status::Missing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(readWholeFile(c.path, 1 << 20).status, c.status);
        // Both functions must agree on what counts as a regular file. A descriptor of 0 or more
        // belongs to the caller, who has to close it.
        const int descriptor = openRegularFile(c.path);
        EXPECT_EQ(descriptor >= 0, c.status == WholeFile::Status::Read);
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

TEST(RegularFile, ReadsWhatTheFileHoldsUpToTheLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    writeBytes(path, QByteArray(1000, 'x'));
    // The limit is inclusive: 1000 bytes fit a limit of 1000, while a limit of 999 gives TooLarge.
    const WholeFile read = readWholeFile(path, 1000);
    EXPECT_EQ(read.status, WholeFile::Status::Read);
    EXPECT_EQ(read.bytes, QByteArray(1000, 'x'));
    EXPECT_EQ(readWholeFile(path, 999).status, WholeFile::Status::TooLarge);

    // An empty file exists and is read, so it must not be taken for a missing one.
    writeBytes(path, QByteArray());
    EXPECT_EQ(readWholeFile(path, 10).status, WholeFile::Status::Read);
}

TEST(RegularFile, AFileThatCannotBeOpenedIsUnreadable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked"));
    writeBytes(path, "abc");
    // Only the owner's write permission is left, so the file is there but opening it for reading
    // fails.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    EXPECT_EQ(readWholeFile(path, 10).status, WholeFile::Status::Unreadable);
}

TEST(RegularFile, ASettingsFifoReadsAsDefaults)
{
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    ASSERT_FALSE(fifo.isEmpty());
    const ProfileFile profile(fifo);
    // The value 640 is the fallback passed in, returned because the FIFO yields no settings.
    EXPECT_EQ(profile.readInt(QStringLiteral("TOLVE"), QStringLiteral("FRAMEX"), 640), 640);
}

} // namespace tolve

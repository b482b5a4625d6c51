// Saving the settings and the story list when the write cannot start or
// fails half-way. The tests run as root in CI, where permissions stop no
// write: the faults come from a path under a regular file, a device, a
// file size limit that cuts the write off part of the way through, links,
// and a disk whose calls are made to fail.
#include "FileBytes.h"

#include "base/DiskCalls.h"
#include "base/RegularFile.h"
#include "base/Settings.h"
#include "drawing/FixedScreen.h"
#include "base/Settings.h"
#include "storylist/StoryListFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>

namespace tolve {

namespace {

// Holds the size of any file the process writes to a few bytes while it
// lives, as a full disk would; writes past it fail instead of raising a
// signal.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};

bool isCharacterDevice(const char* path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// What a save writes, and where.
struct SaveTarget final {
    QString path;
    Settings settings;
};

SaveTarget stateSavingTo(const QString& path)
{
    SaveTarget target;
    target.path = path;
    target.settings.frame = QSize(800, 600);
    target.settings.fontName = QStringLiteral("IPAGothic");
    target.settings.fontSize = 16;
    target.settings.startFile = QStringLiteral("物語/とても長い名前の最初の物語.tlv");
    return target;
}

StoryList longList()
{
    StoryList list;
    for (int i = 0; i < 20; ++i)
        list.append({ QStringLiteral("物語 %1").arg(i), QStringLiteral("/home/reader/物語/%1.tlv").arg(i) });
    return list;
}

struct Saver final {
    const char* what;
    std::function<SaveResult(const SaveTarget&)> save;
};

class SavingFaults : public testing::TestWithParam<Saver> {
protected:
    QTemporaryDir m_dir;
    const QByteArray m_old = "[Other]\r\nkept=1\r\n";

    QString oldFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, m_old);
        return path;
    }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_P(SavingFaults, AWriteCutOffHalfWayLeavesTheOldFileWhole)
{
    const QString path = oldFile(QStringLiteral("saved"));
    SaveResult saved;
    {
        // Nothing else may write while the limit holds: not even a test
        // failure message could get out.
        const FileSizeLimit limit(40);
        saved = GetParam().save(stateSavingTo(path));
    }
    EXPECT_EQ(saved.failure, SaveFailure::WriteFailed);
    EXPECT_EQ(readBytes(path), m_old);
    // The half-written temporary file is gone too.
    EXPECT_EQ(files(), QStringList { QStringLiteral("saved") });
    // Once there is room again the same save goes through.
    EXPECT_TRUE(GetParam().save(stateSavingTo(path)));
    EXPECT_NE(readBytes(path), m_old);
}

TEST_P(SavingFaults, AWriteThatCannotStartChangesNothing)
{
    const QString blocker = oldFile(QStringLiteral("plain-file"));
    EXPECT_FALSE(GetParam().save(stateSavingTo(blocker + QStringLiteral("/saved"))));
    EXPECT_EQ(readBytes(blocker), m_old);

    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(GetParam().save(stateSavingTo(m_dir.filePath(QStringLiteral("folder")))));
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(files(), QStringList { QStringLiteral("plain-file") });
}

// A device (or a link to one) is never replaced by a plain file: a save
// renames its new file over the old, which for /dev/full would succeed.
TEST_P(SavingFaults, ADeviceIsNotReplaced)
{
    ASSERT_TRUE(isCharacterDevice("/dev/full"));
    EXPECT_FALSE(GetParam().save(stateSavingTo(QStringLiteral("/dev/full"))));
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
    EXPECT_FALSE(GetParam().save(stateSavingTo(link)));
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
}

TEST_P(SavingFaults, ALinkThatPointsNowhereIsRefusedAndLeftPointingNowhere)
{
    const QString nowhere = m_dir.filePath(QStringLiteral("nowhere"));
    const QString link = m_dir.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(QFile::link(nowhere, link));
    EXPECT_EQ(GetParam().save(stateSavingTo(link)).failure, SaveFailure::DanglingLink);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // A link that leads nowhere lists as a system entry.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("saved") });
}

TEST_P(SavingFaults, ALinkToAFileSavesIntoThatFileAndStaysALink)
{
    const QString real = oldFile(QStringLiteral("real"));
    const QString link = m_dir.filePath(QStringLiteral("saved"));
    // Relative, as links made by hand often are.
    ASSERT_TRUE(QFile::link(QStringLiteral("real"), link));
    EXPECT_TRUE(GetParam().save(stateSavingTo(link)));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_NE(readBytes(real), m_old);
    EXPECT_EQ(files(), (QStringList { QStringLiteral("real"), QStringLiteral("saved") }));
}

TEST_P(SavingFaults, AReplacedFileKeepsItsPermissions)
{
    const QString path = oldFile(QStringLiteral("saved"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    ASSERT_TRUE(GetParam().save(stateSavingTo(path)));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

const Saver Savers[] = {
    { "settings", [](const SaveTarget& target) { return saveSettings(target.settings, target.path); } },
    { "storylist", [](const SaveTarget& target) { return saveStoryList(target.path, longList()); } },
};

INSTANTIATE_TEST_SUITE_P(Faults, SavingFaults, testing::ValuesIn(Savers),
    [](const testing::TestParamInfo<Saver>& param) { return std::string(param.param.what); });

// A disk call that fails, as a sick disk or a full network share makes it.
enum class Call { OpenUnnamed, Write, SyncData, Close, Rename, SyncFolder };

class FailingDisk final : public DiskCalls {
public:
    FailingDisk(Call call, int error, bool unnamedFiles = true)
        : m_call(call)
        , m_error(error)
        , m_unnamedFiles(unnamedFiles)
    {
    }

    int openUnnamed(const char* folder) override
    {
        if (!m_unnamedFiles) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return fails(Call::OpenUnnamed) ? failure() : DiskCalls::openUnnamed(folder);
    }
    ssize_t write(int fd, const char* data, size_t size) override
    {
        return fails(Call::Write) ? failure() : DiskCalls::write(fd, data, size);
    }
    int syncData(int fd) override { return fails(Call::SyncData) ? failure() : DiskCalls::syncData(fd); }
    int close(int fd) override
    {
        // The descriptor goes even when close reports an error.
        const int closed = DiskCalls::close(fd);
        return fails(Call::Close) ? failure() : closed;
    }
    int rename(const char* from, const char* to) override
    {
        return fails(Call::Rename) ? failure() : DiskCalls::rename(from, to);
    }
    int syncFolder(int fd) override { return fails(Call::SyncFolder) ? failure() : DiskCalls::syncFolder(fd); }

private:
    bool fails(Call call) const { return call == m_call; }
    int failure() const
    {
        errno = m_error;
        return -1;
    }

    Call m_call;
    int m_error;
    bool m_unnamedFiles;
};

struct DiskFault final {
    const char* name;
    Call call;
    int error;
    SaveFailure reported;
};

const DiskFault FaultsBeforeTheRename[] = {
    { "WriteEIO", Call::Write, EIO, SaveFailure::WriteFailed },
    { "WriteENOSPC", Call::Write, ENOSPC, SaveFailure::NoRoom },
    { "SyncEIO", Call::SyncData, EIO, SaveFailure::SyncFailed },
    { "SyncENOSPC", Call::SyncData, ENOSPC, SaveFailure::NoRoom },
    { "CloseEIO", Call::Close, EIO, SaveFailure::CloseFailed },
    // Network file systems report a full disk when the file is closed.
    { "CloseEDQUOT", Call::Close, EDQUOT, SaveFailure::NoRoom },
    { "RenameEIO", Call::Rename, EIO, SaveFailure::RenameFailed },
};

class DiskFaults : public testing::TestWithParam<std::tuple<Saver, DiskFault>> {
protected:
    QTemporaryDir m_dir;
    const QByteArray m_old = "[Other]\r\nkept=1\r\n";
    const QString m_path = m_dir.filePath(QStringLiteral("saved"));

    void SetUp() override { writeBytes(m_path, m_old); }
    SaveResult save() const { return std::get<Saver>(GetParam()).save(stateSavingTo(m_path)); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_P(DiskFaults, AFailedCallBeforeTheRenameIsAFailedSaveAndTheOldFileStays)
{
    const DiskFault& fault = std::get<DiskFault>(GetParam());
    SaveResult saved;
    {
        FailingDisk disk(fault.call, fault.error);
        const DiskCallsOverride failing(disk);
        saved = save();
    }
    EXPECT_EQ(saved.failure, fault.reported);
    EXPECT_EQ(readBytes(m_path), m_old);
    EXPECT_EQ(files(), QStringList { QStringLiteral("saved") });
    EXPECT_TRUE(save());
}

// Without unnamed files the save writes a named temporary, with the same
// checks and nothing left behind.
TEST_P(DiskFaults, WithoutUnnamedFilesANamedTemporaryIsCheckedTheSameWay)
{
    const DiskFault& fault = std::get<DiskFault>(GetParam());
    {
        FailingDisk disk(fault.call, fault.error, false);
        const DiskCallsOverride failing(disk);
        EXPECT_EQ(save().failure, fault.reported);
        EXPECT_EQ(readBytes(m_path), m_old);
        EXPECT_EQ(files(), QStringList { QStringLiteral("saved") });
    }
    // Every call succeeds but the one that makes an unnamed file.
    FailingDisk healthy(Call::OpenUnnamed, EOPNOTSUPP);
    const DiskCallsOverride named(healthy);
    EXPECT_TRUE(save());
    EXPECT_NE(readBytes(m_path), m_old);
    EXPECT_EQ(files(), QStringList { QStringLiteral("saved") });
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFaults, testing::Combine(testing::ValuesIn(Savers), testing::ValuesIn(FaultsBeforeTheRename)),
    [](const testing::TestParamInfo<std::tuple<Saver, DiskFault>>& param) {
        return std::string(std::get<Saver>(param.param).what) + '_' + std::get<DiskFault>(param.param).name;
    });

TEST(DiskFaults, AFolderTheDiskWillNotSyncIsReportedWithTheNewFileInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolve.lst"));
    writeBytes(path, "old Old\r\n");
    FailingDisk disk(Call::SyncFolder, EIO);
    const DiskCallsOverride failing(disk);
    EXPECT_EQ(saveStoryList(path, longList()).failure, SaveFailure::FolderNotSynced);
    EXPECT_EQ(readBytes(path), formatStoryList(longList()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("tolve.lst") });
}

// Each call of a save in order: nothing may be renamed before its bytes are
// written, synced and closed, and the folder is synced after the rename.
class RecordingDisk final : public DiskCalls {
public:
    QStringList calls;

    ssize_t write(int fd, const char* data, size_t size) override
    {
        // A short write first: the rest must still follow.
        const size_t part = calls.isEmpty() && size > 1 ? size / 2 : size;
        calls << QStringLiteral("write");
        return DiskCalls::write(fd, data, part);
    }
    int syncData(int fd) override { return recorded(QStringLiteral("sync"), DiskCalls::syncData(fd)); }
    int close(int fd) override { return recorded(QStringLiteral("close"), DiskCalls::close(fd)); }
    int rename(const char* from, const char* to) override
    {
        return recorded(QStringLiteral("rename"), DiskCalls::rename(from, to));
    }
    int syncFolder(int fd) override { return recorded(QStringLiteral("sync folder"), DiskCalls::syncFolder(fd)); }

private:
    int recorded(const QString& call, int result)
    {
        calls << call;
        return result;
    }
};

TEST(DiskFaults, TheRenameComesAfterEveryWriteTheSyncAndTheClose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolve.lst"));
    RecordingDisk disk;
    const DiskCallsOverride recording(disk);
    ASSERT_TRUE(saveStoryList(path, longList()));
    EXPECT_EQ(disk.calls,
        (QStringList { QStringLiteral("write"), QStringLiteral("write"), QStringLiteral("sync"), QStringLiteral("close"),
            QStringLiteral("rename"), QStringLiteral("sync folder") }));
    EXPECT_EQ(readBytes(path), formatStoryList(longList()));
}

// A save never writes what the viewer would not read back: a settings file
// or story list past the read limit was once written, and from then on not
// read at all (the defaults, an unreadable list) and never saved again.
TEST(OwnFileLimits, ASaveThatWouldPassTheReadLimitIsRefusedAndTheOldFileStays)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tolve.ini"));
    const QByteArray nearlyFull = "[Other]\r\n" + QByteArray(MaxOwnFileBytes - 100, 'x') + "\r\n";
    writeBytes(ini, nearlyFull);
    EXPECT_EQ(saveSettings(stateSavingTo(ini).settings, ini).failure, SaveFailure::TooLarge);
    EXPECT_EQ(readBytes(ini), nearlyFull);

    const QString lst = dir.filePath(QStringLiteral("tolve.lst"));
    const QByteArray old = formatStoryList(longList());
    writeBytes(lst, old);
    StoryList large;
    large.append({ QString(MaxOwnFileBytes / 2, u'a'), QStringLiteral("/a.tlv") });
    large.append({ QString(MaxOwnFileBytes / 2, u'b'), QStringLiteral("/b.tlv") });
    StoryList many;
    for (qsizetype i = 0; i <= MaxStoryListEntries; ++i)
        many.append({});
    for (const StoryList& list : { large, many }) {
        EXPECT_EQ(saveStoryList(lst, list).failure, SaveFailure::TooLarge);
        EXPECT_EQ(readBytes(lst), old);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "tolve.ini", "tolve.lst" }));
}

// What fits the limits exactly is saved and read back.
TEST(OwnFileLimits, AListAtTheLimitsIsSavedAndReadBack)
{
    QTemporaryDir dir;
    const QString lst = dir.filePath(QStringLiteral("tolve.lst"));
    StoryList full;
    // "/a.tlv " and the name and CR LF.
    full.append({ QString(MaxOwnFileBytes - 9, u'a'), QStringLiteral("/a.tlv") });
    StoryList many;
    for (qsizetype i = 0; i < MaxStoryListEntries; ++i)
        many.append({});
    for (const StoryList& list : { full, many }) {
        ASSERT_TRUE(saveStoryList(lst, list));
        const StoryListLoad load = loadStoryList(lst);
        EXPECT_TRUE(load.readable);
        EXPECT_TRUE(load.list == list);
    }
    // An empty entry goes out as a space and CR LF.
    EXPECT_EQ(readBytes(lst).size(), 3 * MaxStoryListEntries);
}

// 16 MiB of CR bytes once became 16.7 million empty entries (830 MB, and a
// chooser that took 3.9 GB), or as many lines of settings (1.4 GiB). A list
// of more entries than it is read with is refused as too large; settings
// cost their bytes, and a section after millions of empty lines is read
// and saved with every one of them kept.
TEST(OwnFileLimits, MillionsOfEmptyLinesAreReadAsWhatTheyHold)
{
    QTemporaryDir dir;
    const QString lst = dir.filePath(QStringLiteral("tolve.lst"));
    writeBytes(lst, QByteArray(MaxOwnFileBytes, '\r'));
    const StoryListLoad list = loadStoryList(lst);
    EXPECT_FALSE(list.readable);
    EXPECT_TRUE(list.tooLarge);
    EXPECT_EQ(list.list.count(), 0);

    const QString ini = dir.filePath(QStringLiteral("tolve.ini"));
    const QByteArray empty(MaxOwnFileBytes - 4096, '\r');
    writeBytes(ini, empty + "[TOLVE]\rFRAMEX=800\r");
    const FixedScreen screen(1024, 768, 96);
    Settings settings = loadSettings(ini, screen, QStringLiteral("tolve"));
    EXPECT_EQ(settings.frame.width(), 800);
    settings.frame.setWidth(900);
    ASSERT_TRUE(saveSettings(settings, ini));
    const QByteArray saved = readBytes(ini);
    EXPECT_TRUE(saved.startsWith(empty + "[TOLVE]\rFRAMEX=900\r")) << saved.right(300).toStdString();
    EXPECT_EQ(loadSettings(ini, screen, QStringLiteral("tolve")).frame.width(), 900);
}

// Reading a device gives no list and no settings beyond the defaults, and
// does not hang on a file that never ends.
TEST(Faults, DevicesReadAsNothing)
{
    // As a missing list: nothing read, nothing to report.
    const StoryListLoad device = loadStoryList(QStringLiteral("/dev/zero"));
    EXPECT_EQ(device.list.count(), 0);
    EXPECT_TRUE(device.readable);
    const Settings settings = loadSettings(QStringLiteral("/dev/zero"), FixedScreen(1024, 768, 96), QStringLiteral("tolve"));
    EXPECT_EQ(settings.frame.width(), 640);
    EXPECT_EQ(settings.startFile, u"tolve.tlv");
}

} // namespace

} // namespace tolve

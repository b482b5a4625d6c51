// Saves of the story list from other processes: one killed before its
// rename or at any moment, and two saving at once. The viewer may be shut
// down at any point, and two viewers may share one list.
#include "FileBytes.h"

#include "base/DiskCalls.h"
#include "base/SaveTemporaries.h"
#include "storylist/StoryListFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tolve {

namespace {

const QString ListName = QStringLiteral("tolve.lst");

// Runs work in a child process, which ends with work's result and never
// comes back into the test.
pid_t inChild(const std::function<int()>& work)
{
    // Returning from work() into the test body would let the child run the rest of the test and
    // the fixture's teardown, deleting the shared folder under the parent. _exit also skips exit
    // handlers and leaves copied stdio buffers unflushed, so no test output appears twice.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(work());
    return pid;
}

int exitStatus(pid_t pid)
{
    // An exit status lies between 0 and 255, so -1 marks a child that a signal ended and cannot be
    // confused with a value returned by its work.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for its end ensures
// that it changes nothing more in the folder by the time the caller looks.
void killProcess(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Backdates a folder entry's times, not those of what a link leads to.
void makeOlder(const QString& path, std::chrono::seconds age)
{
    const timespec then { std::time(nullptr) - time_t(age.count()), 0 };
    const timespec times[2] = { then, then };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The letter is in every name and path, so a blend of two lists equals neither. listOf(u'a', 2)
// gives two names of forty a's ending in 0 and 1, with the paths /home/reader/a/0.tlv and
// /home/reader/a/1.tlv.
StoryList listOf(QChar letter, int entries)
{
    StoryList list;
    for (int i = 0; i < entries; ++i)
        list.append({ QString(40, letter) + QString::number(i), QStringLiteral("/home/reader/%1/%2.tlv").arg(letter).arg(i) });
    return list;
}

class SaveProcesses : public testing::Test {
protected:
    QTemporaryDir m_dir;
    // Members are initialised in the order of declaration, so m_dir has to stay above m_listPath.
    const QString m_listPath = m_dir.filePath(ListName);
    const QByteArray m_old = "old.tlv Old\r\n";

    void SetUp() override { writeBytes(m_listPath, m_old); }
    QStringList entries() const
    {
        // Hidden is needed because the names of temporaries begin with a dot; without it a
        // leftover would go unnoticed.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QStringList leftoverFiles() const
    {
        QStringList leftovers = entries();
        leftovers.removeAll(ListName);
        return leftovers;
    }
    void makeLeftoversOlder(std::chrono::seconds age) const
    {
        for (const QString& leftover : leftoverFiles())
            makeOlder(m_dir.filePath(leftover), age);
    }
};

// Stops the save where a kill hurts most: everything written, nothing
// renamed yet.
class HaltBeforeRename final : public DiskCalls {
public:
    explicit HaltBeforeRename(int readyFd)
        : m_readyFd(readyFd)
    {
    }
    // The byte tells the parent that the save has reached its rename. If it cannot be written, the
    // child exits with 2 rather than pausing, so the parent's read ends too. The loop is there
    // because pause() returns after a handled signal.
    int rename(const char*, const char*) override
    {
        const char ready = 'r';
        if (::write(m_readyFd, &ready, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }

private:
    int m_readyFd;
};

TEST_F(SaveProcesses, ASaveKilledBeforeItsRenameLeavesTheOldFileAndALeftoverALaterSaveClears)
{
    const StoryList list = listOf(u'a', 50);
    int ready[2] = {};
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t saver = inChild([&] {
        ::close(ready[0]);
        HaltBeforeRename disk(ready[1]);
        const DiskCallsOverride halting(disk);
        return saveStoryList(m_listPath, list) ? 0 : 1;
    });
    ::close(ready[1]);
    char signal = 0;
    // This blocks until the byte comes or the pipe has no writer left. The parent has closed its
    // own writing end first; otherwise a child that died early would leave the read waiting
    // forever.
    const bool halted = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    // The child is ended before the assertion, since a failed ASSERT leaves the test and would
    // abandon a paused process.
    killProcess(saver);
    ASSERT_TRUE(halted);

    EXPECT_EQ(readBytes(m_listPath), m_old);
    const QStringList leftovers = leftoverFiles();
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_TRUE(isSaveTemporaryOf(leftovers.front(), ListName)) << leftovers.front().toStdString();

    // A young leftover may be a save still under way elsewhere.
    ASSERT_TRUE(saveStoryList(m_listPath, list));
    EXPECT_EQ(leftoverFiles(), leftovers);
    // Only the age of the leftover changes between the two saves, so its age alone decides that
    // the second one clears it.
    makeLeftoversOlder(std::chrono::minutes(2));
    ASSERT_TRUE(saveStoryList(m_listPath, list));
    EXPECT_EQ(entries(), QStringList { ListName });
    EXPECT_EQ(loadStoryList(m_listPath).list, list);
}

TEST_F(SaveProcesses, KillsAtAnyMomentLeaveAWholeFileAndNoLeftoverPastAMinute)
{
    const StoryList first = listOf(u'a', 20000);
    const StoryList second = listOf(u'b', 20000);
    const QByteArray firstBytes = formatStoryList(first);
    const QByteArray secondBytes = formatStoryList(second);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(saveStoryList(m_listPath, first));
    // The measured time of one whole save scales the delays below to the speed of the machine.
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    // A fixed seed repeats the same sequence of random numbers in each run, though the delays
    // still vary with saveTime.
    QRandomGenerator random(20261220);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t saver = inChild([&] {
            // The child starts with second and then alternates, so successive saves replace the
            // file with different bytes.
            for (int i = 0;; ++i)
                (void)saveStoryList(m_listPath, i % 2 ? first : second);
            return 0;
        });
        // The upper bound is exclusive, hence the + 1. With a saveTime of 5000 the delay is 0 to
        // 15000 microseconds, so a kill may come before the first save or during a later one.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(qint64(saveTime.count()) * 3 + 1)));
        killProcess(saver);
        const QByteArray bytes = readBytes(m_listPath);
        // m_old is no valid outcome here, because a complete save came before the loop. Comparing
        // with == inside ASSERT_TRUE keeps a failure from printing both long files.
        ASSERT_TRUE(bytes == firstBytes || bytes == secondBytes) << "kill " << kill << ": " << bytes.size() << " bytes";
    }
    makeLeftoversOlder(std::chrono::minutes(2));
    ASSERT_TRUE(saveStoryList(m_listPath, first));
    EXPECT_EQ(entries(), QStringList { ListName });
}

TEST_F(SaveProcesses, TwoProcessesSavingAtOnceLeaveOneOfTheirFilesWhole)
{
    const QByteArray firstBytes = formatStoryList(listOf(u'a', 5000));
    const QByteArray secondBytes = formatStoryList(listOf(u'b', 5000));
    // Each child builds its own list and stops with status 1 at its first failed save, which
    // exitStatus reports below.
    const auto saving = [this](QChar letter) {
        return inChild([this, letter] {
            const StoryList list = listOf(letter, 5000);
            for (int i = 0; i < 40; ++i) {
                if (!saveStoryList(m_listPath, list))
                    return 1;
            }
            return 0;
        });
    };
    const pid_t first = saving(u'a');
    const pid_t second = saving(u'b');

    // Whoever renames last wins; a reader in between sees one file or the
    // other, never a mixture.
    int mixed = 0;
    // The reads race with both children. m_old is allowed because a read may come before the first
    // rename. Mixtures are counted rather than asserted at once, so that both children are waited
    // for before the test can end.
    for (int read = 0; read < 200; ++read) {
        const QByteArray bytes = readBytes(m_listPath);
        if (bytes != m_old && bytes != firstBytes && bytes != secondBytes)
            ++mixed;
    }
    EXPECT_EQ(exitStatus(first), 0);
    EXPECT_EQ(exitStatus(second), 0);
    EXPECT_EQ(mixed, 0);
    const QByteArray last = readBytes(m_listPath);
    EXPECT_TRUE(last == firstBytes || last == secondBytes) << last.size() << " bytes";
    EXPECT_EQ(entries(), QStringList { ListName });
}

// What a save of tolve.lst takes away from its folder, and what it leaves.
struct FolderEntry final {
    const char* what;
    const char* name;
    enum Kind { File, Link, Folder } kind;
    // A stale entry is backdated by two minutes before the save; removed is what the test expects
    // of the save.
    bool stale;
    bool removed;
};

// Only the first row is to be removed. Each of the others differs from it in one respect, its age,
// its name or its kind, and that alone must be enough to keep it.
const FolderEntry Entries[] = {
    { "StaleTemporary", ".tolve-save.tolve.lst.Ab12Cd", FolderEntry::File, true, true },
    { "YoungTemporary", ".tolve-save.tolve.lst.Ab12Cd", FolderEntry::File, false, false },
    { "AnotherFilesTemporary", ".tolve-save.tolve.ini.Ab12Cd", FolderEntry::File, true, false },
    { "ShorterSuffix", ".tolve-save.tolve.lst.Ab12", FolderEntry::File, true, false },
    { "SuffixNotLettersAndDigits", ".tolve-save.tolve.lst.Ab-2Cd", FolderEntry::File, true, false },
    { "UsersOwnBackup", "tolve.lst.backup", FolderEntry::File, true, false },
    { "LinkInTheForm", ".tolve-save.tolve.lst.Ab12Cd", FolderEntry::Link, true, false },
    { "FolderInTheForm", ".tolve-save.tolve.lst.Ab12Cd", FolderEntry::Folder, true, false },
};

class SaveLeftovers : public SaveProcesses, public testing::WithParamInterface<FolderEntry> {};

TEST_P(SaveLeftovers, ASaveRemovesOnlyItsOwnStaleTemporaries)
{
    const FolderEntry& entry = GetParam();
    const QString path = m_dir.filePath(QString::fromLatin1(entry.name));
    const QString linked = m_dir.filePath(QStringLiteral("linked"));
    switch (entry.kind) {
    case FolderEntry::File:
        writeBytes(path, "x");
        break;
    case FolderEntry::Link:
        writeBytes(linked, "x");
        ASSERT_TRUE(QFile::link(linked, path));
        // The link's target is made old as well, so a save that followed the link would find an
        // old regular file and take it for a stale temporary.
        makeOlder(linked, std::chrono::minutes(2));
        break;
    case FolderEntry::Folder:
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromLatin1(entry.name)));
        break;
    }
    if (entry.stale)
        makeOlder(path, std::chrono::minutes(2));

    ASSERT_TRUE(saveStoryList(m_listPath, listOf(u'a', 3)));
    // exists() follows a link and is false when the target is gone, so isSymLink() is asked too:
    // the link itself is what must remain.
    EXPECT_EQ(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !entry.removed);
    if (entry.kind == FolderEntry::Link) {
        EXPECT_EQ(readBytes(linked), "x");
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveLeftovers, testing::ValuesIn(Entries),
    [](const testing::TestParamInfo<FolderEntry>& param) { return std::string(param.param.what); });

} // namespace

} // namespace tolve

/*
 * Checks how a folder tree is filled bit by bit from a directory lister, and how drive roots are
 * ordered and matched to a path. The reader builds a root with one placeholder child and reads
 * nothing; expanding a folder replaces its placeholder with the subdirectories and probes those
 * for children of their own. The tests build a root before they expand anything, and building
 * another discards the earlier tree. Some run on a lister in memory that counts reads, others on
 * temporary folders or on the mounts of the machine.
 */
#include "options/DirectoryLister.h"
#include "options/DriveList.h"
#include "options/FolderTreeModel.h"
#include "options/FolderTreeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// A listing held in memory that counts what the tree reads and whether the
// hourglass was up while it did.
class FakeLister final : public DirectoryLister {
public:
    QHash<QString, QStringList> folders; // path -> subdirectory full paths
    // The counters are mutable because the lister's reading methods are const, yet each call has
    // to be recorded.
    mutable QHash<QString, int> listings;
    mutable QHash<QString, int> probes;
    // Once set it stays set, so one check at the end of a test covers the reads before it.
    mutable bool readWithoutHourglass = false;

    std::optional<QStringList> subDirectories(const QString& path) const override
    {
        ++listings[path];
        noteCursor();
        // An unknown path is a failed read and gives no value. That differs from a known folder
        // with an empty list, which was read and has no subdirectories.
        if (!folders.contains(path))
            return std::nullopt;
        return folders.value(path);
    }
    bool hasSubDirectories(const QString& path) const override
    {
        ++probes[path];
        noteCursor();
        // Looking up an unknown path gives an empty list, so a folder that cannot be read simply
        // counts as having no subdirectories.
        return !folders.value(path).isEmpty();
    }

private:
    void noteCursor() const
    {
        // The override cursor is null while none is set, so it is tested before its shape is read.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor)
            readWithoutHourglass = true;
    }
};

// Keeps the order of the keys. Each key must be in the tree, since the node found is used without
// a check.
QStringList textsOf(const FolderTreeModel& tree, const QStringList& keys)
{
    QStringList texts;
    for (const QString& key : keys)
        texts << tree.find(key)->text;
    return texts;
}

} // namespace

// Only the forward slash divides a path, so a backslash stays part of the name. The root, which
// has no last part, keeps "/" as its text.
TEST(OptionsFolderReader, NodeTextIsTheLastPartOfThePath)
{
    EXPECT_EQ(FolderTreeReader::nodeTextOf("/home/user"), "user");
    EXPECT_EQ(FolderTreeReader::nodeTextOf("/tmp/???"), "???");
    EXPECT_EQ(FolderTreeReader::nodeTextOf("/tmp/back\\slash"), "back\\slash");
    EXPECT_EQ(FolderTreeReader::nodeTextOf("/"), "/");
    EXPECT_EQ(FolderTreeReader::nodeTextOf("plain"), "plain");
}

TEST(OptionsFolderTree, KeysAreUniqueAndRemovalTakesTheSubtree)
{
    FolderTreeModel tree;
    ASSERT_TRUE(tree.addTopLevel("/", "/"));
    ASSERT_TRUE(tree.addChild("/", "/a", "a"));
    ASSERT_TRUE(tree.addChild("/a", "/a/b", "b"));
    // The refused second add must not touch the existing node, whose text is still "a" afterwards.
    EXPECT_FALSE(tree.addChild("/", "/a", "again"));
    EXPECT_FALSE(tree.addChild("/missing", "/x", "x"));
    EXPECT_EQ(tree.find("/a")->text, "a");

    EXPECT_TRUE(tree.remove("/a"));
    EXPECT_EQ(tree.find("/a"), nullptr);
    EXPECT_EQ(tree.find("/a/b"), nullptr);
    EXPECT_TRUE(tree.find("/")->childKeys().isEmpty());
    EXPECT_EQ(tree.count(), 1);
    EXPECT_FALSE(tree.remove("/a"));
}

TEST(OptionsFolderTree, RowsAndParentsFollowARemovalInTheMiddle)
{
    FolderTreeModel tree;
    ASSERT_TRUE(tree.addTopLevel("/", "/"));
    for (const char* name : { "a", "b", "c" })
        ASSERT_TRUE(tree.addChild("/", QStringLiteral("/") + name, name));
    ASSERT_TRUE(tree.addChild("/c", "/c/d", "d"));
    // Removing the middle child moves "/c" from row 2 to row 1. Rows and parent indexes must
    // follow, also for "/c/d" below it, or a view would address the wrong folder.
    ASSERT_TRUE(tree.remove("/b"));

    const QModelIndex root = tree.indexOf("/");
    ASSERT_EQ(tree.rowCount(root), 2);
    EXPECT_EQ(tree.index(1, 0, root).data().toString(), "c");
    EXPECT_EQ(tree.indexOf("/c").row(), 1);
    EXPECT_EQ(tree.parent(tree.indexOf("/c")), root);
    EXPECT_EQ(tree.parent(tree.indexOf("/c/d")), tree.indexOf("/c"));
    EXPECT_EQ(FolderTreeModel::keyOf(tree.index(0, 0, tree.indexOf("/c"))), "/c/d");
    EXPECT_FALSE(tree.parent(root).isValid());
    EXPECT_FALSE(tree.indexOf("/b").isValid());
    EXPECT_EQ(tree.topLevelKeys(), QStringList { "/" });
}

// Qt's own checker watches every signal and answer of the model while the
// reader builds, fills and rebuilds it; a view relies on each of them.
TEST(OptionsFolderTree, AViewSeesEveryChangeOfTheReaderConsistently)
{
    FakeLister lister;
    lister.folders["/"] = { "/one", "/two", "/three" };
    lister.folders["/one"] = { "/one/a", "/one/b" };
    lister.folders["/one/a"] = { "/one/a/x" };
    FolderTreeModel tree;
    // The checker is attached before the reader makes its first change, so it sees the whole
    // sequence. In Fatal mode an inconsistency aborts the run.
    const QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FolderTreeReader reader(tree, lister);
    reader.buildDriveRoot("/");
    reader.folderExpanded("/");
    reader.folderExpanded("/one");
    reader.folderExpanded("/one/a");
    EXPECT_TRUE(tree.remove("/two"));
    // Expanding "/" leaves five nodes: the root, its three folders and a placeholder under "/one".
    // Expanding "/one" trades that for "/one/a", "/one/b" and a placeholder under "/one/a", which
    // makes seven. Expanding "/one/a" swaps its placeholder for "/one/a/x", and removing "/two"
    // leaves six.
    EXPECT_EQ(tree.count(), 6);
    reader.buildDriveRoot("/media/usb");
    // The old tree is gone; what remains is the new root with its placeholder.
    EXPECT_EQ(tree.count(), 2);
}

TEST(OptionsFolderReader, DriveRootGetsAPlaceholderWithoutReading)
{
    FakeLister lister;
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.buildDriveRoot("/media/usb");

    ASSERT_EQ(tree.topLevelKeys(), QStringList { "/media/usb" });
    const FolderNode* root = tree.find("/media/usb");
    EXPECT_EQ(root->text, "/media/usb");
    // The root counts as probed although the lister was not asked. Its placeholder merely makes it
    // expandable, and whether it has folders is found out on expanding.
    EXPECT_EQ(root->state, FolderState::Probed);
    ASSERT_EQ(root->childKeys().size(), 1);
    const QString placeholder = root->childKeys().first();
    EXPECT_TRUE(FolderTreeReader::isPlaceholder(placeholder));
    EXPECT_TRUE(placeholder.contains(QChar(u'\0')));
    EXPECT_EQ(tree.find(placeholder)->text, "???");
    EXPECT_TRUE(lister.listings.isEmpty());
    EXPECT_TRUE(lister.probes.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OptionsFolderReader, ExpandingFillsOnceAndProbesEachChild)
{
    FakeLister lister;
    lister.folders["/"] = { "/one", "/none" };
    lister.folders["/one"] = { "/one/only" };
    // Known but empty, so its probe answers no and it gets no placeholder, unlike "/one".
    lister.folders["/none"] = {};
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.buildDriveRoot("/");
    lazy.folderExpanded("/");

    EXPECT_EQ(tree.find("/")->state, FolderState::Filled);
    EXPECT_EQ(tree.find("/")->childKeys(), (QStringList { "/one", "/none" }));
    EXPECT_EQ(tree.find("/one")->state, FolderState::Probed);
    EXPECT_EQ(tree.find("/one")->childKeys(), QStringList { FolderTreeReader::placeholderKey("/one") });
    EXPECT_EQ(tree.find("/none")->state, FolderState::Probed);
    EXPECT_TRUE(tree.find("/none")->childKeys().isEmpty());
    EXPECT_EQ(lister.probes.value("/one"), 1);
    // Filling the root asks whether "/one" has subdirectories but does not list them; that waits
    // until it is expanded itself.
    EXPECT_FALSE(lister.listings.contains("/one"));

    lazy.folderExpanded("/one");
    EXPECT_EQ(textsOf(tree, tree.find("/one")->childKeys()), QStringList { "only" });
    EXPECT_EQ(tree.find("/one/only")->state, FolderState::Probed);

    // Collapsing has no handler; expanding again must not touch the disk.
    lazy.folderExpanded("/one");
    lazy.folderExpanded("/");
    EXPECT_EQ(lister.listings.value("/"), 1);
    EXPECT_EQ(lister.listings.value("/one"), 1);
    EXPECT_EQ(lister.probes.value("/one/only"), 1);
    EXPECT_EQ(tree.find("/one")->childKeys(), QStringList { "/one/only" });
    EXPECT_FALSE(lister.readWithoutHourglass);
    // The hourglass was up during the reads and has been taken down again afterwards.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OptionsFolderReader, UnreadableDirectoriesGetNoChildren)
{
    FakeLister lister; // knows no folder: every read fails
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.buildDriveRoot("/media/empty-drive");
    lazy.folderExpanded("/media/empty-drive");
    const FolderNode* root = tree.find("/media/empty-drive");
    // A failed read still ends in the filled state and removes the placeholder, so the folder
    // stands there empty.
    EXPECT_EQ(root->state, FolderState::Filled);
    EXPECT_TRUE(root->childKeys().isEmpty());

    // Now the parent can be listed but the child is unknown to the lister. Its probe finds
    // nothing, so it gets no placeholder and stays in the probed state.
    lister.folders["/"] = { "/locked" };
    lazy.buildDriveRoot("/");
    lazy.folderExpanded("/");
    EXPECT_TRUE(tree.find("/locked")->childKeys().isEmpty());
    EXPECT_EQ(tree.find("/locked")->state, FolderState::Probed);
}

TEST(OptionsFolderReader, ReadsARealTreeWithADirectoryNamedLikeThePlaceholder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QDir dir(temp.path());
    ASSERT_TRUE(dir.mkpath("one/only"));
    ASSERT_TRUE(dir.mkpath("none"));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("???") + "/deep"));
    ASSERT_TRUE(dir.mkpath("gone/child"));
    const QString top = temp.path();

    DiskDirectoryLister lister;
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.buildDriveRoot(top);
    lazy.folderExpanded(top);
    // The folders were made in another order, so the sorting by name comes from the disk lister.
    EXPECT_EQ(textsOf(tree, tree.find(top)->childKeys()), (QStringList { "???", "gone", "none", "one" }));

    const QString question = top + "/???";
    ASSERT_NE(tree.find(question), nullptr);
    // The real folder shares the placeholder's text but has a key of its own, and it carries a
    // placeholder because it holds "deep".
    EXPECT_EQ(tree.find(question)->childKeys(), QStringList { FolderTreeReader::placeholderKey(question) });
    EXPECT_TRUE(tree.find(top + "/none")->childKeys().isEmpty());

    lazy.folderExpanded(question);
    EXPECT_EQ(textsOf(tree, tree.find(question)->childKeys()), QStringList { "deep" });

    // A directory that vanished after its probe reads as empty.
    ASSERT_TRUE(QDir(top + "/gone").removeRecursively());
    lazy.folderExpanded(top + "/gone");
    EXPECT_TRUE(tree.find(top + "/gone")->childKeys().isEmpty());
    EXPECT_EQ(tree.find(top + "/gone")->state, FolderState::Filled);
}

TEST(OptionsDriveList, RootFirstThenByNameAndTheLongestHolder)
{
    // The repeated "/mnt/b" is dropped, and the root comes first whatever its place in the input.
    EXPECT_EQ(orderDriveRoots({ "/mnt/b", "/", "/boot", "/mnt/b" }), (QStringList { "/", "/boot", "/mnt/b" }));

    const QStringList roots { "/", "/home", "/home/x" };
    // As text "/home/xy/z" begins with "/home/x", but it does not lie in that folder. Whole path
    // parts have to match, which leaves "/home" at index 1.
    EXPECT_EQ(driveHolding(roots, "/home/xy/z"), 1);
    EXPECT_EQ(driveHolding(roots, "/home/x"), 2);
    EXPECT_EQ(driveHolding(roots, "/tmp"), 0);
    // When no root holds the path, the answer is 0, the first entry.
    EXPECT_EQ(driveHolding({ "/media/a" }, "/tmp"), 0);

    const QStringList mounted = mountedDriveRoots();
    ASSERT_FALSE(mounted.isEmpty());
    EXPECT_EQ(mounted.first(), "/");
}

TEST(OptionsDiskLister, AFolderWithoutAccessHasNoSubdirectories)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString locked = temp.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked + "/inside"));
    QFile::setPermissions(locked, QFileDevice::Permissions());
    // Asked while the folder is locked: a user such as root can read it regardless, and then the
    // expectations below do not apply.
    const bool stillReadable = QFileInfo(locked).isReadable();
    DiskDirectoryLister lister;
    const bool probed = lister.hasSubDirectories(locked);
    const std::optional<QStringList> listed = lister.subDirectories(locked);
    // Access is given back before the skip and the checks, so the temporary folder can be removed
    // however the test ends.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (stillReadable)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(probed);
    EXPECT_FALSE(listed.has_value());
}

} // namespace tolve

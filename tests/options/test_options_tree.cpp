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
    mutable QHash<QString, int> listings;
    mutable QHash<QString, int> probes;
    mutable bool readWithoutHourglass = false;

    std::optional<QStringList> SubDirectories(const QString& path) const override
    {
        ++listings[path];
        NoteCursor();
        if (!folders.contains(path))
            return std::nullopt;
        return folders.value(path);
    }
    bool HasSubDirectories(const QString& path) const override
    {
        ++probes[path];
        NoteCursor();
        return !folders.value(path).isEmpty();
    }

private:
    void NoteCursor() const
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor)
            readWithoutHourglass = true;
    }
};

QStringList TextsOf(const FolderTreeModel& tree, const QStringList& keys)
{
    QStringList texts;
    for (const QString& key : keys)
        texts << tree.Find(key)->text;
    return texts;
}

} // namespace

TEST(OptionsFolderReader, NodeTextIsTheLastPartOfThePath)
{
    EXPECT_EQ(FolderTreeReader::NodeTextOf("/home/user"), "user");
    EXPECT_EQ(FolderTreeReader::NodeTextOf("/tmp/???"), "???");
    EXPECT_EQ(FolderTreeReader::NodeTextOf("/tmp/back\\slash"), "back\\slash");
    EXPECT_EQ(FolderTreeReader::NodeTextOf("/"), "/");
    EXPECT_EQ(FolderTreeReader::NodeTextOf("plain"), "plain");
}

TEST(OptionsFolderTree, KeysAreUniqueAndRemovalTakesTheSubtree)
{
    FolderTreeModel tree;
    ASSERT_TRUE(tree.AddTopLevel("/", "/"));
    ASSERT_TRUE(tree.AddChild("/", "/a", "a"));
    ASSERT_TRUE(tree.AddChild("/a", "/a/b", "b"));
    EXPECT_FALSE(tree.AddChild("/", "/a", "again"));
    EXPECT_FALSE(tree.AddChild("/missing", "/x", "x"));
    EXPECT_EQ(tree.Find("/a")->text, "a");

    EXPECT_TRUE(tree.Remove("/a"));
    EXPECT_EQ(tree.Find("/a"), nullptr);
    EXPECT_EQ(tree.Find("/a/b"), nullptr);
    EXPECT_TRUE(tree.Find("/")->ChildKeys().isEmpty());
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_FALSE(tree.Remove("/a"));
}

TEST(OptionsFolderTree, RowsAndParentsFollowARemovalInTheMiddle)
{
    FolderTreeModel tree;
    ASSERT_TRUE(tree.AddTopLevel("/", "/"));
    for (const char* name : { "a", "b", "c" })
        ASSERT_TRUE(tree.AddChild("/", QStringLiteral("/") + name, name));
    ASSERT_TRUE(tree.AddChild("/c", "/c/d", "d"));
    ASSERT_TRUE(tree.Remove("/b"));

    const QModelIndex root = tree.IndexOf("/");
    ASSERT_EQ(tree.rowCount(root), 2);
    EXPECT_EQ(tree.index(1, 0, root).data().toString(), "c");
    EXPECT_EQ(tree.IndexOf("/c").row(), 1);
    EXPECT_EQ(tree.parent(tree.IndexOf("/c")), root);
    EXPECT_EQ(tree.parent(tree.IndexOf("/c/d")), tree.IndexOf("/c"));
    EXPECT_EQ(FolderTreeModel::KeyOf(tree.index(0, 0, tree.IndexOf("/c"))), "/c/d");
    EXPECT_FALSE(tree.parent(root).isValid());
    EXPECT_FALSE(tree.IndexOf("/b").isValid());
    EXPECT_EQ(tree.TopLevelKeys(), QStringList { "/" });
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
    const QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FolderTreeReader reader(tree, lister);
    reader.BuildDriveRoot("/");
    reader.FolderExpanded("/");
    reader.FolderExpanded("/one");
    reader.FolderExpanded("/one/a");
    EXPECT_TRUE(tree.Remove("/two"));
    EXPECT_EQ(tree.Count(), 6);
    reader.BuildDriveRoot("/media/usb");
    EXPECT_EQ(tree.Count(), 2);
}

TEST(OptionsFolderReader, DriveRootGetsAPlaceholderWithoutReading)
{
    FakeLister lister;
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.BuildDriveRoot("/media/usb");

    ASSERT_EQ(tree.TopLevelKeys(), QStringList { "/media/usb" });
    const FolderNode* root = tree.Find("/media/usb");
    EXPECT_EQ(root->text, "/media/usb");
    EXPECT_EQ(root->state, FolderState::Probed);
    ASSERT_EQ(root->ChildKeys().size(), 1);
    const QString placeholder = root->ChildKeys().first();
    EXPECT_TRUE(FolderTreeReader::IsPlaceholder(placeholder));
    EXPECT_TRUE(placeholder.contains(QChar(u'\0')));
    EXPECT_EQ(tree.Find(placeholder)->text, "???");
    EXPECT_TRUE(lister.listings.isEmpty());
    EXPECT_TRUE(lister.probes.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OptionsFolderReader, ExpandingFillsOnceAndProbesEachChild)
{
    FakeLister lister;
    lister.folders["/"] = { "/one", "/none" };
    lister.folders["/one"] = { "/one/only" };
    lister.folders["/none"] = {};
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.BuildDriveRoot("/");
    lazy.FolderExpanded("/");

    EXPECT_EQ(tree.Find("/")->state, FolderState::Filled);
    EXPECT_EQ(tree.Find("/")->ChildKeys(), (QStringList { "/one", "/none" }));
    EXPECT_EQ(tree.Find("/one")->state, FolderState::Probed);
    EXPECT_EQ(tree.Find("/one")->ChildKeys(), QStringList { FolderTreeReader::PlaceholderKey("/one") });
    EXPECT_EQ(tree.Find("/none")->state, FolderState::Probed);
    EXPECT_TRUE(tree.Find("/none")->ChildKeys().isEmpty());
    EXPECT_EQ(lister.probes.value("/one"), 1);
    EXPECT_FALSE(lister.listings.contains("/one"));

    lazy.FolderExpanded("/one");
    EXPECT_EQ(TextsOf(tree, tree.Find("/one")->ChildKeys()), QStringList { "only" });
    EXPECT_EQ(tree.Find("/one/only")->state, FolderState::Probed);

    // Collapsing has no handler; expanding again must not touch the disk.
    lazy.FolderExpanded("/one");
    lazy.FolderExpanded("/");
    EXPECT_EQ(lister.listings.value("/"), 1);
    EXPECT_EQ(lister.listings.value("/one"), 1);
    EXPECT_EQ(lister.probes.value("/one/only"), 1);
    EXPECT_EQ(tree.Find("/one")->ChildKeys(), QStringList { "/one/only" });
    EXPECT_FALSE(lister.readWithoutHourglass);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OptionsFolderReader, UnreadableDirectoriesGetNoChildren)
{
    FakeLister lister; // knows no folder: every read fails
    FolderTreeModel tree;
    FolderTreeReader lazy(tree, lister);
    lazy.BuildDriveRoot("/media/empty-drive");
    lazy.FolderExpanded("/media/empty-drive");
    const FolderNode* root = tree.Find("/media/empty-drive");
    EXPECT_EQ(root->state, FolderState::Filled);
    EXPECT_TRUE(root->ChildKeys().isEmpty());

    lister.folders["/"] = { "/locked" };
    lazy.BuildDriveRoot("/");
    lazy.FolderExpanded("/");
    EXPECT_TRUE(tree.Find("/locked")->ChildKeys().isEmpty());
    EXPECT_EQ(tree.Find("/locked")->state, FolderState::Probed);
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
    lazy.BuildDriveRoot(top);
    lazy.FolderExpanded(top);
    EXPECT_EQ(TextsOf(tree, tree.Find(top)->ChildKeys()), (QStringList { "???", "gone", "none", "one" }));

    const QString question = top + "/???";
    ASSERT_NE(tree.Find(question), nullptr);
    EXPECT_EQ(tree.Find(question)->ChildKeys(), QStringList { FolderTreeReader::PlaceholderKey(question) });
    EXPECT_TRUE(tree.Find(top + "/none")->ChildKeys().isEmpty());

    lazy.FolderExpanded(question);
    EXPECT_EQ(TextsOf(tree, tree.Find(question)->ChildKeys()), QStringList { "deep" });

    // A directory that vanished after its probe reads as empty.
    ASSERT_TRUE(QDir(top + "/gone").removeRecursively());
    lazy.FolderExpanded(top + "/gone");
    EXPECT_TRUE(tree.Find(top + "/gone")->ChildKeys().isEmpty());
    EXPECT_EQ(tree.Find(top + "/gone")->state, FolderState::Filled);
}

TEST(OptionsDriveList, RootFirstThenByNameAndTheLongestHolder)
{
    EXPECT_EQ(OrderDriveRoots({ "/mnt/b", "/", "/boot", "/mnt/b" }), (QStringList { "/", "/boot", "/mnt/b" }));

    const QStringList roots { "/", "/home", "/home/x" };
    EXPECT_EQ(DriveHolding(roots, "/home/xy/z"), 1);
    EXPECT_EQ(DriveHolding(roots, "/home/x"), 2);
    EXPECT_EQ(DriveHolding(roots, "/tmp"), 0);
    EXPECT_EQ(DriveHolding({ "/media/a" }, "/tmp"), 0);

    const QStringList mounted = MountedDriveRoots();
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
    const bool stillReadable = QFileInfo(locked).isReadable();
    DiskDirectoryLister lister;
    const bool probed = lister.HasSubDirectories(locked);
    const std::optional<QStringList> listed = lister.SubDirectories(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (stillReadable)
        GTEST_SKIP() << "permissions do not bind this user";
    EXPECT_FALSE(probed);
    EXPECT_FALSE(listed.has_value());
}

} // namespace tolve

#include "options/DirectoryLister.h"
#include "options/DirectoryTree.h"
#include "options/DriveList.h"
#include "options/LastOccurrence.h"
#include "options/LazyDirectoryTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

QStringList TextsOf(const DirectoryTree& tree, const QStringList& keys)
{
    QStringList texts;
    for (const QString& key : keys)
        texts << tree.Find(key)->text;
    return texts;
}

} // namespace

TEST(OptionsLastOccurrence, FindsTheLastOccurrence)
{
    struct Case {
        QString s;
        QString sp;
        int expected;
    };
    const Case cases[] = {
        { "/home/user/stories", "/", 11 },
        { "stories", "/", 0 },
        { "aaaa", "aa", 3 }, // the search resumes one past each find
        { "ABC", "b", 0 },
        { "abc", "", 0 },
        { "", "/", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastOccurrence(c.s, c.sp), c.expected) << c.s.toStdString() << " / " << c.sp.toStdString();
}

TEST(OptionsLazyTree, NodeTextIsTheLastPartOfThePath)
{
    EXPECT_EQ(LazyDirectoryTree::NodeTextOf("/home/user"), "user");
    EXPECT_EQ(LazyDirectoryTree::NodeTextOf("/tmp/???"), "???");
    EXPECT_EQ(LazyDirectoryTree::NodeTextOf("/tmp/back\\slash"), "back\\slash");
    EXPECT_EQ(LazyDirectoryTree::NodeTextOf("/"), "/");
    EXPECT_EQ(LazyDirectoryTree::NodeTextOf("plain"), "plain");
}

TEST(OptionsDirectoryTree, KeysAreUniqueAndRemovalTakesTheSubtree)
{
    DirectoryTree tree;
    ASSERT_TRUE(tree.AddTopLevel("/", "/"));
    ASSERT_TRUE(tree.AddChild("/", "/a", "a"));
    ASSERT_TRUE(tree.AddChild("/a", "/a/b", "b"));
    EXPECT_FALSE(tree.AddChild("/", "/a", "again"));
    EXPECT_FALSE(tree.AddChild("/missing", "/x", "x"));
    EXPECT_EQ(tree.Find("/a")->text, "a");

    EXPECT_TRUE(tree.Remove("/a"));
    EXPECT_EQ(tree.Find("/a"), nullptr);
    EXPECT_EQ(tree.Find("/a/b"), nullptr);
    EXPECT_TRUE(tree.Find("/")->childKeys.isEmpty());
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_FALSE(tree.Remove("/a"));
}

TEST(OptionsLazyTree, DriveRootGetsAPlaceholderWithoutReading)
{
    FakeLister lister;
    LazyDirectoryTree lazy(lister);
    lazy.BuildDriveRoot("/media/usb");

    const DirectoryTree& tree = lazy.Tree();
    ASSERT_EQ(tree.TopLevelKeys(), QStringList { "/media/usb" });
    const DirectoryNode* root = tree.Find("/media/usb");
    EXPECT_EQ(root->text, "/media/usb");
    EXPECT_EQ(root->tag, "S");
    ASSERT_EQ(root->childKeys.size(), 1);
    const QString placeholder = root->childKeys.first();
    EXPECT_TRUE(LazyDirectoryTree::IsPlaceholder(placeholder));
    EXPECT_TRUE(placeholder.contains(QChar(u'\0')));
    EXPECT_EQ(tree.Find(placeholder)->text, "???");
    EXPECT_TRUE(lister.listings.isEmpty());
    EXPECT_TRUE(lister.probes.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OptionsLazyTree, ExpandingFillsOnceAndProbesEachChild)
{
    FakeLister lister;
    lister.folders["/"] = { "/one", "/none" };
    lister.folders["/one"] = { "/one/only" };
    lister.folders["/none"] = {};
    LazyDirectoryTree lazy(lister);
    lazy.BuildDriveRoot("/");
    lazy.NodeExpanded("/");

    const DirectoryTree& tree = lazy.Tree();
    EXPECT_EQ(tree.Find("/")->tag, "G");
    EXPECT_EQ(tree.Find("/")->childKeys, (QStringList { "/one", "/none" }));
    EXPECT_EQ(tree.Find("/one")->tag, "S");
    EXPECT_EQ(tree.Find("/one")->childKeys, QStringList { LazyDirectoryTree::PlaceholderKey("/one") });
    EXPECT_EQ(tree.Find("/none")->tag, "S");
    EXPECT_TRUE(tree.Find("/none")->childKeys.isEmpty());
    EXPECT_EQ(lister.probes.value("/one"), 1);
    EXPECT_FALSE(lister.listings.contains("/one"));

    lazy.NodeExpanded("/one");
    EXPECT_EQ(TextsOf(tree, tree.Find("/one")->childKeys), QStringList { "only" });
    EXPECT_EQ(tree.Find("/one/only")->tag, "S");

    // Collapsing has no handler; expanding again must not touch the disk.
    lazy.NodeExpanded("/one");
    lazy.NodeExpanded("/");
    EXPECT_EQ(lister.listings.value("/"), 1);
    EXPECT_EQ(lister.listings.value("/one"), 1);
    EXPECT_EQ(lister.probes.value("/one/only"), 1);
    EXPECT_EQ(tree.Find("/one")->childKeys, QStringList { "/one/only" });
    EXPECT_FALSE(lister.readWithoutHourglass);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OptionsLazyTree, UnreadableDirectoriesGetNoChildren)
{
    FakeLister lister; // knows no folder: every read fails
    LazyDirectoryTree lazy(lister);
    lazy.BuildDriveRoot("/media/empty-drive");
    lazy.NodeExpanded("/media/empty-drive");
    const DirectoryNode* root = lazy.Tree().Find("/media/empty-drive");
    EXPECT_EQ(root->tag, "G");
    EXPECT_TRUE(root->childKeys.isEmpty());

    lister.folders["/"] = { "/locked" };
    lazy.BuildDriveRoot("/");
    lazy.NodeExpanded("/");
    EXPECT_TRUE(lazy.Tree().Find("/locked")->childKeys.isEmpty());
    EXPECT_EQ(lazy.Tree().Find("/locked")->tag, "S");
}

TEST(OptionsLazyTree, ReadsARealTreeWithADirectoryNamedLikeThePlaceholder)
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
    LazyDirectoryTree lazy(lister);
    lazy.BuildDriveRoot(top);
    lazy.NodeExpanded(top);
    const DirectoryTree& tree = lazy.Tree();
    EXPECT_EQ(TextsOf(tree, tree.Find(top)->childKeys), (QStringList { "???", "gone", "none", "one" }));

    const QString question = top + "/???";
    ASSERT_NE(tree.Find(question), nullptr);
    EXPECT_EQ(tree.Find(question)->childKeys, QStringList { LazyDirectoryTree::PlaceholderKey(question) });
    EXPECT_TRUE(tree.Find(top + "/none")->childKeys.isEmpty());

    lazy.NodeExpanded(question);
    EXPECT_EQ(TextsOf(tree, tree.Find(question)->childKeys), QStringList { "deep" });

    // A directory that vanished after its probe reads as empty.
    ASSERT_TRUE(QDir(top + "/gone").removeRecursively());
    lazy.NodeExpanded(top + "/gone");
    EXPECT_TRUE(tree.Find(top + "/gone")->childKeys.isEmpty());
    EXPECT_EQ(tree.Find(top + "/gone")->tag, "G");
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

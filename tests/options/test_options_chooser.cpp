/*
 * Drives the folder chooser through its real widgets, against a temporary folder whose subfolders
 * "a" and "b" play the part of two drives. The fixture builds those folders first, then hands the
 * chooser a lister that counts listings and refuses chosen paths, so a test can tell what was read
 * and when. Tests look at the tree through its model, send clicks and keys to it, and compare the
 * text box and the value the dialog gives back. The lister and the owner widget belong to the
 * fixture and outlive the choosers, which are locals of the tests.
 */
#include "DialogTestSupport.h"
#include "OptionsTestSupport.h"
#include "RawNames.h"
#include "base/Paths.h"
#include "drawing/DesktopScreen.h"
#include "options/DirectoryChooser.h"
#include "options/DirectoryLister.h"
#include "options/FolderTreeModel.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <optional>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// The disk, with reads counted and some folders made unreadable, which a test
// running as root cannot do with permissions.
class WatchedDisk final : public DirectoryLister {
public:
    // Full paths, compared as plain text with the path the chooser asks for. A path has to be
    // added before the chooser reads it to have an effect.
    QSet<QString> unreadable;
    // Counts listings by path. It is mutable because the lister's methods are const.
    mutable QHash<QString, int> listings;

    // The count goes up before the refusal, so a refused folder counts as asked for too. No value
    // means unreadable, which differs from an empty list, a folder without subfolders.
    std::optional<QStringList> subDirectories(const QString& path) const override
    {
        ++listings[path];
        if (unreadable.contains(path))
            return std::nullopt;
        return m_disk.subDirectories(path);
    }
    // A refused folder answers false whatever it holds, so "locked" gets no expand button although
    // "inside" lies in it. These questions are not counted in listings.
    bool hasSubDirectories(const QString& path) const override
    {
        return !unreadable.contains(path) && m_disk.hasSubDirectories(path);
    }

private:
    DiskDirectoryLister m_disk;
};

// Gives the display texts of the direct children in row order, a placeholder row included. The
// node must be valid, since an invalid index has no model.
QStringList childTexts(const QModelIndex& node)
{
    QStringList texts;
    const QAbstractItemModel* model = node.model();
    for (int row = 0; row < model->rowCount(node); ++row)
        texts << model->index(row, 0, node).data().toString();
    return texts;
}

// Takes the first child with that display text. A miss records a failure but does not end the
// test, and the invalid index returned has no model to ask for children.
QModelIndex childNamed(const QModelIndex& node, const QString& text)
{
    const QAbstractItemModel* model = node.model();
    for (int row = 0; row < model->rowCount(node); ++row) {
        const QModelIndex child = model->index(row, 0, node);
        if (child.data().toString() == text)
            return child;
    }
    ADD_FAILURE() << "no child " << text.toStdString();
    return {};
}

// Counts rows, not folders: a folder not yet read that has subfolders counts 1, for its
// placeholder.
int childCount(const QModelIndex& node)
{
    return node.model()->rowCount(node);
}

QTreeView& folderTree(QWidget& chooser)
{
    return control<QTreeView>(chooser, DirectoryChooserRole::FolderTree);
}

// The current drive is the one top-level row. Fetch the root again after a change of drive,
// because the row is then a new one.
QModelIndex rootOf(QTreeView& tree)
{
    return tree.model()->index(0, 0);
}

// Builds the two drives and keeps what a chooser borrows: the owner widget, the screen and the
// counting lister.
class DirectoryChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        QDir dir(temp.path());
        // "one" can be opened a level further, "none" is empty, and "locked" holds a folder that
        // must stay out of sight.
        for (const char* path : { "a/one/only", "a/none", "a/locked/inside", "b/b1" })
            ASSERT_TRUE(dir.mkpath(path));
        ASSERT_TRUE(dir.mkpath(QStringLiteral("a/???") + "/deep"));
        driveA = temp.filePath("a");
        driveB = temp.filePath("b");
        disk.unreadable << driveA + "/locked";
    }

    // The drives are full paths and currentDrive is an index into them, 0 for "a" and 1 for "b".
    // Anything a test wants on disk or refused at loading must be set up before this call.
    std::unique_ptr<DirectoryChooser> openChooser(int currentDrive = 0)
    {
        return std::make_unique<DirectoryChooser>(owner, screen, DriveChoices { { driveA, driveB }, currentDrive }, &disk);
    }

    // Scrolls first, because visualRect is in viewport coordinates and a row out of view would put
    // the click outside the viewport.
    static void clickItem(QTreeView& tree, const QModelIndex& node)
    {
        tree.scrollTo(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(node).center());
    }

    QTemporaryDir temp;
    QWidget owner;
    const DesktopScreen screen {};
    WatchedDisk disk;
    QString driveA;
    QString driveB;
};

} // namespace

TEST_F(DirectoryChooserTest, LoadReadsTheFirstLevelOfTheCurrentDrive)
{
    auto chooser = openChooser();
    EXPECT_EQ(chooser->windowTitle(), "ディレクトリ選択");
    EXPECT_EQ(chooser->objectName(), "fmDirOpen");
    EXPECT_EQ(control<QLineEdit>(*chooser, DirectoryChooserRole::FolderText).text(), "");
    QTreeView& tree = folderTree(*chooser);
    ASSERT_EQ(tree.model()->rowCount(), 1);
    const QModelIndex root = rootOf(tree);
    // The root shows its full path, while the rows below it show bare names.
    EXPECT_EQ(root.data().toString(), driveA);
    EXPECT_TRUE(tree.isExpanded(root));
    // "locked" is still listed: its name comes from reading the drive, and only its own contents
    // are refused.
    EXPECT_EQ(childTexts(root), (QStringList { "???", "locked", "none", "one" }));

    // One subdirectory: an expand button; none, or unreadable: no button.
    EXPECT_EQ(childCount(childNamed(root, "one")), 1);
    EXPECT_EQ(childCount(childNamed(root, "none")), 0);
    EXPECT_EQ(childCount(childNamed(root, "locked")), 0);
    // The placeholder under "???" is no directory of that name.
    const QModelIndex question = childNamed(root, "???");
    ASSERT_EQ(childTexts(question), QStringList { "???" });
    EXPECT_FALSE(tree.isExpanded(question));

    // The text box has the focus from the start, and Return in it confirms the typed path without
    // the tree being touched.
    const std::optional<QString> chosen = runDialog(*chooser, [](QWidget& shown) {
        QLineEdit& text = control<QLineEdit>(shown, DirectoryChooserRole::FolderText);
        EXPECT_EQ(shown.focusWidget(), &text);
        QTest::keyClicks(&text, "/typed");
        QTest::keyClick(&text, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, "/typed");
}

// The tree reads the folders itself, so the chooser keeps no control out
// of sight that stands for a listing.
TEST_F(DirectoryChooserTest, EveryControlIsShown)
{
    auto chooser = openChooser();
    // isHidden tells whether a widget was hidden explicitly, so the check works although the
    // chooser itself has not been shown.
    EXPECT_EQ(rolesWhere(*chooser, [](const QWidget& widget) { return widget.isHidden(); }), std::vector<ControlRole>());
}

TEST_F(DirectoryChooserTest, ExpandingReadsTheDiskOnlyTheFirstTime)
{
    auto chooser = openChooser();
    QTreeView& tree = folderTree(*chooser);
    const QModelIndex root = rootOf(tree);
    const QModelIndex one = childNamed(root, "one");
    tree.expand(one);
    EXPECT_EQ(childTexts(one), QStringList { "only" });
    EXPECT_EQ(childCount(childNamed(one, "only")), 0);
    // The second expansion must show the same row without a new listing, so the count below stays
    // at 1.
    tree.collapse(one);
    tree.expand(one);
    EXPECT_EQ(childTexts(one), QStringList { "only" });
    EXPECT_EQ(disk.listings.value(driveA + "/one"), 1);
    // The root was listed once while the chooser loaded, and opening its children did not list it
    // again.
    EXPECT_EQ(disk.listings.value(driveA), 1);

    const QModelIndex question = childNamed(root, "???");
    // A folder whose real name equals the placeholder text is still read like the others, and
    // "deep" takes the placeholder's place.
    tree.expand(question);
    EXPECT_EQ(childTexts(question), QStringList { "deep" });
}

TEST_F(DirectoryChooserTest, ClickingPutsTheKeyIntoTheTextAndOkHandsItOver)
{
    auto chooser = openChooser();
    const std::optional<QString> chosen = runDialog(*chooser, [this](QWidget& shown) {
        QTreeView& tree = folderTree(shown);
        const QLineEdit& text = control<QLineEdit>(shown, DirectoryChooserRole::FolderText);
        const QModelIndex root = rootOf(tree);
        clickItem(tree, root);
        EXPECT_EQ(text.text(), driveA);
        clickItem(tree, childNamed(root, "???"));
        EXPECT_EQ(text.text(), driveA + "/???");
        QTest::mouseClick(&control<QPushButton>(shown, DirectoryChooserRole::OkButton), Qt::LeftButton);
    });
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(chosen, driveA + "/???");
}

TEST_F(DirectoryChooserTest, TheTextFollowsTheKeyboardAndOkReturnsTheHighlightedFolder)
{
    auto chooser = openChooser();
    QStringList followed;
    const std::optional<QString> chosen = runDialog(*chooser, [&followed](QWidget& shown) {
        // Keyboard focus takes effect only in an active window, so the test waits for that before
        // it moves the focus to the tree.
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        const QLineEdit& text = control<QLineEdit>(shown, DirectoryChooserRole::FolderText);
        QTest::keyClicks(&control<QLineEdit>(shown, DirectoryChooserRole::FolderText), "/typed");
        QTreeView& tree = folderTree(shown);
        tree.setFocus(Qt::TabFocusReason);
        // Passing through the tree highlights nothing and keeps the text.
        EXPECT_EQ(text.text(), "/typed");
        for (Qt::Key key : { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up }) {
            QTest::keyClick(&tree, key);
            ASSERT_TRUE(tree.currentIndex().isValid());
            followed << text.text();
            EXPECT_EQ(text.text(), FolderTreeModel::keyOf(tree.currentIndex()));
        }
        // Return in the tree confirms as OK does. The row it confirms is "locked", so a folder
        // that cannot be read can still be chosen.
        QTest::keyClick(&tree, Qt::Key_Return);
    });
    EXPECT_EQ(followed, (QStringList { driveA + "/???", driveA + "/locked", driveA + "/none", driveA + "/locked" }));
    EXPECT_EQ(chosen, followed.constLast());
}

TEST_F(DirectoryChooserTest, AnotherDriveGivesACollapsedRootAndKeepsTheText)
{
    auto chooser = openChooser();
    QTreeView& tree = folderTree(*chooser);
    control<QLineEdit>(*chooser, DirectoryChooserRole::FolderText).setText("/typed");
    // Changing the drive replaces the root instead of adding a second one. Unlike the drive loaded
    // at opening, the new root starts collapsed and its folder is not listed until it is expanded.
    control<QComboBox>(*chooser, DirectoryChooserRole::DriveList).setCurrentIndex(1);
    ASSERT_EQ(tree.model()->rowCount(), 1);
    const QModelIndex root = rootOf(tree);
    EXPECT_EQ(root.data().toString(), driveB);
    EXPECT_FALSE(tree.isExpanded(root));
    EXPECT_EQ(childCount(root), 1); // the button, nothing read yet
    EXPECT_FALSE(disk.listings.contains(driveB));
    EXPECT_EQ(control<QLineEdit>(*chooser, DirectoryChooserRole::FolderText).text(), "/typed");
    tree.expand(root);
    EXPECT_EQ(childTexts(root), QStringList { "b1" });
}

TEST_F(DirectoryChooserTest, AnUnreadableRootKeepsItsButtonUntilExpanded)
{
    disk.unreadable << driveB;
    auto chooser = openChooser(1);
    QTreeView& tree = folderTree(*chooser);
    EXPECT_EQ(rootOf(tree).data().toString(), driveB);
    // Loading reads the current drive at once, so the refusal is already known and no button is
    // left.
    EXPECT_EQ(childCount(rootOf(tree)), 0);
    // Going to the other drive and back makes a fresh root for "b". It gets its button without any
    // question to the disk, as the lister would answer that it has no subfolders.
    control<QComboBox>(*chooser, DirectoryChooserRole::DriveList).setCurrentIndex(0);
    control<QComboBox>(*chooser, DirectoryChooserRole::DriveList).setCurrentIndex(1);
    EXPECT_EQ(childCount(rootOf(tree)), 1);
}

TEST_F(DirectoryChooserTest, CancelEscAndTheCloseBoxChooseNothing)
{
    // Each way of leaving gets a chooser of its own, with a text in the box that must not come
    // back as the choice.
    for (const WayToCancel& way : waysToCancel(DirectoryChooserRole::CancelButton)) {
        SCOPED_TRACE(way.name);
        auto chooser = openChooser();
        const std::optional<QString> chosen = runDialog(*chooser, [&way](QWidget& shown) {
            control<QLineEdit>(shown, DirectoryChooserRole::FolderText).setText("/ignored");
            way.leave(shown);
        });
        EXPECT_TRUE(chooser->isHidden());
        EXPECT_EQ(chosen, std::nullopt);
    }
}

// A chooser that was never shown was never confirmed, whatever its text box
// holds.
TEST_F(DirectoryChooserTest, AChooserNeverShownChoosesNothing)
{
    auto chooser = openChooser();
    chooser->control<QLineEdit>(DirectoryChooserRole::FolderText).setText("/typed");
    // Rejected is also the result a new QDialog starts with, so calling reject on it leaves the
    // value as it was.
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
    chooser->reject();
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
}

// Folders unpacked from a Windows archive keep their code page 932 names:
// the tree shows them read as code page 932, lists what they hold, and the
// path chosen is that text, which finds the folder again.
TEST_F(DirectoryChooserTest, FoldersNamedInCodePage932BytesAreShownAndChosen)
{
    const RawNamesRemover remover(QFile::encodeName(driveB));
    const QByteArray folder = rawPath(driveB, QStringLiteral("絵本"));
    ASSERT_TRUE(makeRawFolder(folder) && makeRawFolder(folder + '/' + cp932Name(QStringLiteral("表紙"))));
    auto chooser = openChooser(1);
    const std::optional<QString> chosen = runDialog(*chooser, [](QWidget& shown) {
        QTreeView& tree = folderTree(shown);
        const QModelIndex root = rootOf(tree);
        ASSERT_EQ(childTexts(root), (QStringList { "b1", "絵本" }));
        const QModelIndex book = childNamed(root, "絵本");
        // The button shows that the lister found the inner folder through the name as displayed.
        ASSERT_EQ(childCount(book), 1);
        tree.expand(book);
        EXPECT_EQ(childTexts(book), QStringList { "表紙" });
        clickItem(tree, book);
        QTest::mouseClick(&control<QPushButton>(shown, DirectoryChooserRole::OkButton), Qt::LeftButton);
    });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, driveB + QStringLiteral("/絵本"));
    EXPECT_TRUE(stampOf(resolveExistingPath(*chosen)).isFolder);
}

TEST_F(DirectoryChooserTest, DeepTreesScrollSidewaysToShowTheirNames)
{
    const QString name = QStringLiteral("a folder name long enough to need room beside the others");
    QString path = driveA + QStringLiteral("/none");
    // Nests twelve folders of the same long name under "none". They must exist before the chooser
    // is opened, because the root's rows and their buttons are settled while it loads.
    for (int level = 0; level < 12; ++level)
        path += u'/' + name;
    ASSERT_TRUE(QDir().mkpath(path));

    auto chooser = openChooser();
    QTreeView& tree = folderTree(*chooser);
    QModelIndex node = childNamed(rootOf(tree), "none");
    // Each round expands one level and steps into it. The validity check ends the walk after a
    // missing child, since an invalid index cannot be asked for children.
    for (int level = 0; level < 12 && node.isValid(); ++level) {
        tree.expand(node);
        node = childNamed(node, name);
    }
    // Scroll ranges and column widths depend on the layout, which settles only once the window is
    // exposed and its pending events have run.
    chooser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.get()));
    QApplication::processEvents();

    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
    // The column is as wide as its deepest name, not the view.
    EXPECT_GT(tree.columnWidth(0), tree.viewport()->width());
    chooser->hide();
}

} // namespace tolve

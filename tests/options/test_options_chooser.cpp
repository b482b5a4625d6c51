#include "OptionsTestSupport.h"
#include "RawNames.h"
#include "options/DirectoryLister.h"
#include "options/FmDirOpen.h"
#include "base/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The disk, with reads counted and some folders made unreadable, which a test
// running as root cannot do with permissions.
class WatchedDisk final : public DirectoryLister {
public:
    QSet<QString> unreadable;
    mutable QHash<QString, int> listings;

    std::optional<QStringList> SubDirectories(const QString& path) const override
    {
        ++listings[path];
        if (unreadable.contains(path))
            return std::nullopt;
        return m_disk.SubDirectories(path);
    }
    bool HasSubDirectories(const QString& path) const override
    {
        return !unreadable.contains(path) && m_disk.HasSubDirectories(path);
    }

private:
    DiskDirectoryLister m_disk;
};

QStringList ChildTexts(const QTreeWidgetItem& item)
{
    QStringList texts;
    for (int i = 0; i < item.childCount(); ++i)
        texts << item.child(i)->text(0);
    return texts;
}

QTreeWidgetItem* ChildNamed(const QTreeWidgetItem& item, const QString& text)
{
    for (int i = 0; i < item.childCount(); ++i) {
        if (item.child(i)->text(0) == text)
            return item.child(i);
    }
    ADD_FAILURE() << "no child " << text.toStdString();
    return nullptr;
}

class DirectoryChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        QDir dir(temp.path());
        for (const char* path : { "a/one/only", "a/none", "a/locked/inside", "b/b1" })
            ASSERT_TRUE(dir.mkpath(path));
        ASSERT_TRUE(dir.mkpath(QStringLiteral("a/???") + "/deep"));
        driveA = temp.filePath("a");
        driveB = temp.filePath("b");
        disk.unreadable << driveA + "/locked";
    }

    std::unique_ptr<FmDirOpen> OpenChooser()
    {
        return std::make_unique<FmDirOpen>(owner, DriveChoices { { driveA, driveB }, 0 }, &disk);
    }

    // Runs action while the chooser is shown modally, then closes it if the
    // action left it open.
    static void WhileShown(FmDirOpen& chooser, std::function<void(FmDirOpen&)> action)
    {
        QTimer::singleShot(0, &chooser, [&chooser, action] {
            action(chooser);
            if (chooser.isVisible())
                chooser.close();
        });
        chooser.ShowModal();
    }

    static void ClickItem(QTreeWidget& tree, QTreeWidgetItem& item)
    {
        tree.scrollToItem(&item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(&item).center());
    }

    QTemporaryDir temp;
    QWidget owner;
    WatchedDisk disk;
    QString driveA;
    QString driveB;
};

} // namespace

TEST_F(DirectoryChooserTest, LoadReadsTheFirstLevelOfTheCurrentDrive)
{
    auto chooser = OpenChooser();
    EXPECT_EQ(chooser->windowTitle(), "ディレクトリ選択");
    EXPECT_EQ(chooser->ChosenDirectory(), "");
    auto* tree = chooser->Control<QTreeWidget>("TreeView1");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), driveA);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(ChildTexts(*root), (QStringList { "???", "locked", "none", "one" }));

    // One subdirectory: an expand button; none, or unreadable: no button.
    EXPECT_EQ(ChildNamed(*root, "one")->childCount(), 1);
    EXPECT_EQ(ChildNamed(*root, "none")->childCount(), 0);
    EXPECT_EQ(ChildNamed(*root, "locked")->childCount(), 0);
    // The placeholder under "???" is no directory of that name.
    QTreeWidgetItem* question = ChildNamed(*root, "???");
    ASSERT_EQ(question->childCount(), 1);
    EXPECT_EQ(question->child(0)->text(0), "???");
    EXPECT_FALSE(question->isExpanded());

    WhileShown(*chooser, [](FmDirOpen& shown) {
        QLineEdit* text = shown.Control<QLineEdit>("Text1");
        EXPECT_EQ(shown.focusWidget(), text);
        QTest::keyClicks(text, "/typed");
        QTest::keyClick(text, Qt::Key_Return);
    });
    EXPECT_EQ(chooser->result(), 0);
    EXPECT_EQ(chooser->ChosenDirectory(), "/typed");
}

TEST_F(DirectoryChooserTest, ExpandingReadsTheDiskOnlyTheFirstTime)
{
    auto chooser = OpenChooser();
    QTreeWidgetItem* root = chooser->Control<QTreeWidget>("TreeView1")->topLevelItem(0);
    QTreeWidgetItem* one = ChildNamed(*root, "one");
    one->setExpanded(true);
    EXPECT_EQ(ChildTexts(*one), QStringList { "only" });
    EXPECT_EQ(one->child(0)->childCount(), 0);
    one->setExpanded(false);
    one->setExpanded(true);
    EXPECT_EQ(ChildTexts(*one), QStringList { "only" });
    EXPECT_EQ(disk.listings.value(driveA + "/one"), 1);
    EXPECT_EQ(disk.listings.value(driveA), 1);

    QTreeWidgetItem* question = ChildNamed(*root, "???");
    question->setExpanded(true);
    EXPECT_EQ(ChildTexts(*question), QStringList { "deep" });
}

TEST_F(DirectoryChooserTest, ClickingPutsTheKeyIntoTheTextAndOkHandsItOver)
{
    auto chooser = OpenChooser();
    WhileShown(*chooser, [this](FmDirOpen& shown) {
        auto* tree = shown.Control<QTreeWidget>("TreeView1");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ClickItem(*tree, *root);
        EXPECT_EQ(shown.ChosenDirectory(), driveA);
        ClickItem(*tree, *ChildNamed(*root, "???"));
        EXPECT_EQ(shown.ChosenDirectory(), driveA + "/???");
        QTest::mouseClick(shown.Control<QPushButton>("Command2", 0), Qt::LeftButton);
    });
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(chooser->DialogResult(), 0);
    EXPECT_EQ(chooser->result(), 0);
    EXPECT_EQ(chooser->ChosenDirectory(), driveA + "/???");
}

TEST_F(DirectoryChooserTest, TheTextFollowsTheKeyboardAndOkReturnsTheHighlightedFolder)
{
    auto chooser = OpenChooser();
    QStringList followed;
    WhileShown(*chooser, [&followed](FmDirOpen& shown) {
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        QTest::keyClicks(shown.Control<QLineEdit>("Text1"), "/typed");
        auto* tree = shown.Control<QTreeWidget>("TreeView1");
        tree->setFocus(Qt::TabFocusReason);
        // Passing through the tree highlights nothing and keeps the text.
        EXPECT_EQ(shown.ChosenDirectory(), "/typed");
        for (Qt::Key key : { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up }) {
            QTest::keyClick(tree, key);
            ASSERT_NE(tree->currentItem(), nullptr);
            followed << shown.ChosenDirectory();
            EXPECT_EQ(shown.ChosenDirectory(), DirectoryTreeWidget::KeyOf(*tree->currentItem()));
        }
        QTest::keyClick(tree, Qt::Key_Return);
    });
    EXPECT_EQ(followed, (QStringList { driveA + "/???", driveA + "/locked", driveA + "/none", driveA + "/locked" }));
    EXPECT_EQ(chooser->result(), 0);
    EXPECT_EQ(chooser->ChosenDirectory(), followed.constLast());
}

TEST_F(DirectoryChooserTest, AnotherDriveGivesACollapsedRootAndKeepsTheText)
{
    auto chooser = OpenChooser();
    auto* tree = chooser->Control<QTreeWidget>("TreeView1");
    chooser->Control<QLineEdit>("Text1")->setText("/typed");
    chooser->Control<QComboBox>("Drive1")->setCurrentIndex(1);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), driveB);
    EXPECT_FALSE(root->isExpanded());
    EXPECT_EQ(root->childCount(), 1); // the button, nothing read yet
    EXPECT_FALSE(disk.listings.contains(driveB));
    EXPECT_EQ(chooser->ChosenDirectory(), "/typed");
    root->setExpanded(true);
    EXPECT_EQ(ChildTexts(*root), QStringList { "b1" });
}

TEST_F(DirectoryChooserTest, AnUnreadableRootKeepsItsButtonUntilExpanded)
{
    disk.unreadable << driveB;
    auto chooser = std::make_unique<FmDirOpen>(owner, DriveChoices { { driveA, driveB }, 1 }, &disk);
    QTreeWidgetItem* root = chooser->Control<QTreeWidget>("TreeView1")->topLevelItem(0);
    EXPECT_EQ(root->text(0), driveB);
    EXPECT_EQ(root->childCount(), 0);
    chooser->Control<QComboBox>("Drive1")->setCurrentIndex(0);
    chooser->Control<QComboBox>("Drive1")->setCurrentIndex(1);
    root = chooser->Control<QTreeWidget>("TreeView1")->topLevelItem(0);
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(DirectoryChooserTest, CancelEscAndTheCloseBoxGiveOne)
{
    for (const auto& way : WaysToCancel<FmDirOpen>("Command2")) {
        auto chooser = OpenChooser();
        WhileShown(*chooser, [&way](FmDirOpen& shown) {
            shown.Control<QLineEdit>("Text1")->setText("/ignored");
            way(shown);
        });
        EXPECT_EQ(chooser->result(), 1);
    }
}

// Folders unpacked from a Windows archive keep their code page 932 names:
// the tree shows them read as code page 932, lists what they hold, and the
// path chosen is that text, which finds the folder again.
TEST_F(DirectoryChooserTest, FoldersNamedInCodePage932BytesAreShownAndChosen)
{
    const RawNamesRemover remover(QFile::encodeName(driveB));
    const QByteArray folder = RawPath(driveB, QStringLiteral("絵本"));
    ASSERT_TRUE(MakeRawFolder(folder) && MakeRawFolder(folder + '/' + Cp932Name(QStringLiteral("表紙"))));
    auto chooser = std::make_unique<FmDirOpen>(owner, DriveChoices { { driveA, driveB }, 1 }, &disk);
    WhileShown(*chooser, [this](FmDirOpen& shown) {
        auto* tree = shown.Control<QTreeWidget>("TreeView1");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_EQ(ChildTexts(*root), (QStringList { "b1", "絵本" }));
        QTreeWidgetItem* book = ChildNamed(*root, "絵本");
        ASSERT_EQ(book->childCount(), 1);
        book->setExpanded(true);
        EXPECT_EQ(ChildTexts(*book), QStringList { "表紙" });
        ClickItem(*tree, *book);
        QTest::mouseClick(shown.Control<QPushButton>("Command2", 0), Qt::LeftButton);
    });
    EXPECT_EQ(chooser->ChosenDirectory(), driveB + QStringLiteral("/絵本"));
    EXPECT_TRUE(StampOf(ResolveExistingPath(chooser->ChosenDirectory())).isFolder);
}

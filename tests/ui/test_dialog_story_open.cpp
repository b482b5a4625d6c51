/*
 * Drives the dialog for opening story files against a temporary folder and checks its filters, its
 * size, and which file a typed name leads to. Each test passes a callback to open(), which arms
 * it, starts the modal dialog and returns the chosen path, or an empty string when nothing was
 * chosen. Callbacks copy what they see into local variables, because the dialog is over by the
 * time open() returns. Several helpers look up Qt's own child widgets by object name, so they
 * depend on Qt's widget dialog rather than a native one. The last test calls the name lookup
 * directly, without a dialog.
 */
#include "DialogTestSupport.h"
#include "RawNames.h"
#include "base/NativePath.h"
#include "ui/StoryOpenDialog.h"
#include "ui/ToolkitTranslation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <vector>

namespace tolve {

namespace {

class StoryOpenDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The names cover a capital extension, a small one, a foreign one and none at all, so that
        // filters and name matching have something to tell apart.
        for (const char* name : { "STORY.TLV", "second.tlv", "notes.txt", "readme" })
            touch(QString::fromUtf8(name));
        QDir(m_folder.path()).mkdir(QStringLiteral("sub"));
        // Needs the folder made just before; opening a file for writing does not create its
        // parent.
        touch(QStringLiteral("sub/deeper.tlv"));
    }

    // Leaves an empty file behind; QFile closes it when it goes out of scope.
    void touch(const QString& name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Shows the dialog; answer acts on it once it is open.
    QString open(std::function<void(QFileDialog&)> answer, const QString& folder)
    {
        // Armed before storyOpenDialog(), which does not return until the dialog has closed.
        whenModal([answer](QWidget& modal) {
            auto* files = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(files, nullptr);
            answer(*files);
            // Ends the dialog when the answer only looked at it or failed to confirm a name;
            // otherwise the modal loop would go on waiting.
            if (files->isVisible())
                files->reject();
        });
        // Cancelling gives no value, which becomes an empty string here, so tests check for a
        // cancel with isEmpty().
        return storyOpenDialog(m_owner, folder).value_or(QString());
    }

    QString open(std::function<void(QFileDialog&)> answer) { return open(std::move(answer), m_folder.path()); }

    QTemporaryDir m_folder;
    QWidget m_owner;
};

QStringList listedNames(QFileDialog& files)
{
    auto* view = files.findChild<QListView*>(QStringLiteral("listView"));
    if (!view)
        return {};
    // The folder is read in the background.
    (void)QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }, 3000);
    // The wait above ends at the first row, and after a change of filter the old rows satisfy it
    // at once. This pause lets the remaining rows arrive or the filter take effect.
    QTest::qWait(100);
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // The sort goes by character code, capitals first, so "STORY.TLV" comes before "notes.txt" in
    // the expected lists whatever order the view uses.
    names.sort();
    return names;
}

} // namespace

TEST_F(StoryOpenDialogTest, SettingsOfTheDialog)
{
    QStringList storyFiles;
    QStringList allFiles;
    QString folder;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    const QString chosen = open([&](QFileDialog& files) {
        mode = files.fileMode();
        folder = files.directory().absolutePath();
        EXPECT_EQ(files.nameFilters(), (QStringList { "Tolve File (*.tlv)", "All Files (*)" }));
        EXPECT_EQ(files.selectedNameFilter(), QStringLiteral("Tolve File"));
        storyFiles = listedNames(files);
        // Index 1 is "All Files (*)", which adds notes.txt and readme. The folder "sub" is listed
        // under both filters, since a name filter does not hide folders.
        files.selectNameFilter(files.nameFilters().at(1));
        allFiles = listedNames(files);
    });
    EXPECT_TRUE(chosen.isEmpty()) << "cancelled";
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(folder, QDir(m_folder.path()).absolutePath());
    EXPECT_EQ(storyFiles, (QStringList { "STORY.TLV", "second.tlv", "sub" })) << "letter case ignored";
    EXPECT_EQ(allFiles, (QStringList { "STORY.TLV", "notes.txt", "readme", "second.tlv", "sub" }));
}

TEST_F(StoryOpenDialogTest, OpensWideEnoughForItsColumns)
{
    // A larger font than Qt's default sizes are made for, as a desktop set
    // for reading Japanese may have.
    const QFont usual = QApplication::font();
    // The font is set for the whole application, so the usual one is kept and put back before the
    // checks, and later tests do not inherit the large one.
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.5);
    QApplication::setFont(large);
    QSize shown;
    int character = 0;
    int line = 0;
    int nameColumn = 0;
    int otherColumns = 0;
    int listWidth = 0;
    open([&](QFileDialog& files) {
        shown = files.size();
        character = files.fontMetrics().averageCharWidth();
        line = files.fontMetrics().lineSpacing();
        auto* details = files.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        (void)listedNames(files);
        // Measured once the rows are listed, with the name column apart from the others, so that
        // the last check can compare it with the space they leave.
        nameColumn = details->columnWidth(0);
        for (int column = 1; column < details->header()->count(); ++column)
            otherColumns += details->columnWidth(column);
        listWidth = details->viewport()->width();
    });
    QApplication::setFont(usual);
    // A name of 40 characters, the size, the type and the date, as far as
    // the screen allows.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The four parts add up to 76 characters. At an average of 10 pixels each that asks for 760
    // pixels, or the screen's width if that is less.
    EXPECT_GE(shown.width(), std::min(character * (40 + 10 + 10 + 16), screen.width()));
    EXPECT_GE(shown.height(), std::min(line * 16, screen.height()));
    EXPECT_EQ(nameColumn, listWidth - otherColumns) << "the name takes what the other columns leave";
}

TEST_F(StoryOpenDialogTest, ShowsEveryColumnWholeAtItsSize)
{
    // Translated headings can be wider than the English ones, so the columns are measured with the
    // translation in place.
    ASSERT_TRUE(installToolkitTranslation());
    // Pairs a column's actual width with the least that shows it whole, kept for checking after
    // the dialog has closed.
    struct Column final {
        int width = 0;
        int needed = 0;
    };
    std::vector<Column> columns;
    // Starts at -1 so that a callback that stopped early cannot pass the check for 0.
    int scrollAcross = -1;
    open([&](QFileDialog& files) {
        auto* details = files.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        (void)listedNames(files);
        QApplication::processEvents();
        QHeaderView* header = details->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            int content = 0;
            // Column 0 skips this loop, so the name column is held to its heading's width and not
            // to its longest name. The others must fit their widest text too: a heading of 60 and
            // a text of 84 need 84.
            for (int row = 0; column > 0 && row < details->model()->rowCount(details->rootIndex()); ++row) {
                const QString text = details->model()->index(row, column, details->rootIndex()).data().toString();
                content = std::max(content, details->fontMetrics().horizontalAdvance(text));
            }
            columns.push_back({ header->sectionSize(column), std::max(header->sectionSizeHint(column), content) });
        }
        scrollAcross = details->horizontalScrollBar()->maximum();
    });
    // Asserted first, because with no columns the loop below would check nothing and pass.
    ASSERT_EQ(columns.size(), 4u);
    for (std::size_t column = 0; column < columns.size(); ++column)
        EXPECT_GE(columns[column].width, columns[column].needed) << "column " << column;
    EXPECT_EQ(scrollAcross, 0);
}

TEST_F(StoryOpenDialogTest, ConfirmedNamesGiveTheFullPath)
{
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        { "second.tlv", "second.tlv" },
        { "story", "STORY.TLV" }, // the extension in the letter case that finds the file
        { "Second", "second.tlv" },
        { "notes.TXT", "notes.txt" },
        { "readme", "readme" },
    };
    // "story" needs both the extension and another letter case, "notes.TXT" the case alone, and
    // "readme" is found as it stands, with no extension added.
    for (const Case& c : cases) {
        const QString chosen = open([&c](QFileDialog& files) { confirmFileName(files, QString::fromUtf8(c.typed)); });
        EXPECT_EQ(chosen, QFileInfo(path(QString::fromUtf8(c.expected))).absoluteFilePath()) << c.typed;
    }
}

// One typed name with the file it must lead to under the test folder; testName serves both as the
// test's suffix and as its printed form.
struct TypedName final {
    const char* testName;
    const char* typed;
    const char* expected;
};

// Printed by name, so that CTest's names stay the same from build to build.
void PrintTo(const TypedName& name, std::ostream* out)
{
    *out << name.testName;
}

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class StoryOpenDialogEnter : public StoryOpenDialogTest, public testing::WithParamInterface<TypedName> { };

// Enter in the name box, where the focus is while the user types, must do
// what "Open" does; Qt keeps its own text there while the box has the focus.
TEST_P(StoryOpenDialogEnter, EnterInTheNameBoxOpensTheFileTheNameMeans)
{
    QString warning;
    const QString chosen = open([&warning](QFileDialog& files) {
        auto* edit = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // A widget gets the keyboard focus only in an active window, so activation is awaited
        // before the focus is set and checked.
        files.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&files));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        edit->setText(QString::fromUtf8(GetParam().typed));
        // A warning would run a loop of its own; answer it so that the test
        // fails instead of hanging.
        QTimer::singleShot(0, [&warning] {
            // With no warning open, the active modal widget is the file dialog itself or nothing,
            // and the cast gives null. The timer is set before the key is sent because a warning
            // would hold keyClick() until it is answered.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->reject();
            }
        });
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(warning, QString());
    EXPECT_EQ(chosen, QFileInfo(path(QString::fromUtf8(GetParam().expected))).absoluteFilePath());
}

// "sub/Deeper" shows that a typed path is followed into the subfolder before its last part is
// matched.
INSTANTIATE_TEST_SUITE_P(StoryOpenDialog, StoryOpenDialogEnter,
    testing::Values(TypedName { "WithoutExtension", "story", "STORY.TLV" },
        TypedName { "OtherLetterCase", "SECOND.TLV", "second.tlv" },
        TypedName { "OtherCaseWithoutExtension", "Second", "second.tlv" },
        TypedName { "InASubfolder", "sub/Deeper", "sub/deeper.tlv" },
        TypedName { "AsSpelled", "notes.txt", "notes.txt" }),
    [](const testing::TestParamInfo<TypedName>& param) { return std::string(param.param.testName); });

TEST_F(StoryOpenDialogTest, AMissingFileKeepsTheDialogOpen)
{
    bool stayedOpen = false;
    const QString chosen = open([&stayedOpen](QFileDialog& files) {
        confirmFileName(files, QStringLiteral("missing"));
        // Read inside the callback, since open() rejects a dialog that is still visible right
        // afterwards.
        stayedOpen = files.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(StoryOpenDialogTest, EmptyOrMissingStartFolderIsTheCurrentDirectory)
{
    // A null string and a path that does not exist must both fall back to the current directory,
    // not to the folder used last.
    for (const QString& start : { QString(), path(QStringLiteral("no such folder")) }) {
        QString folder;
        open([&folder](QFileDialog& files) { folder = files.directory().absolutePath(); }, start);
        EXPECT_EQ(folder, QDir::currentPath()) << start.toStdString();
    }
}

// Qt's dialog cannot show a folder whose path holds bytes that are not UTF-8;
// a data folder chosen with such a name (the directory chooser gives it as
// text, a settings file may give its bytes) opens the dialog in the nearest
// folder above it that Qt can show.
TEST_F(StoryOpenDialogTest, AStartFolderNamedInCodePage932BytesOpensInItsNearestReadableParent)
{
    const RawNamesRemover remover(QFile::encodeName(m_folder.path()));
    const QByteArray raw = rawPath(m_folder.path(), QStringLiteral("物語"));
    ASSERT_TRUE(makeRawFolder(raw));
    ASSERT_TRUE(makeRawFolder(raw + "/sub"));
    // Both sides are compared in canonical form, because the temporary folder may be reached
    // through a symbolic link.
    const QString parent = QFileInfo(m_folder.path()).canonicalFilePath();
    // The same folder is given as text and as native bytes, then a folder inside it with a
    // trailing slash. The last start has to climb two levels to reach the test folder.
    for (const QString& start : { path(QStringLiteral("物語")), pathFromNative(raw), pathFromNative(raw + "/sub/") }) {
        QString folder;
        open([&folder](QFileDialog& files) { folder = files.directory().absolutePath(); }, start);
        EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), parent) << start.toStdString();
    }
}

TEST(StoryFile, FindsTheFileANameMeans)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The temporary QFile closes at the end of the statement, leaving an empty file in mixed case
    // that matches neither lookup exactly.
    QFile(folder.filePath(QStringLiteral("Tale.Tlv"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(findStoryFile(folder.filePath(QStringLiteral("tale"))), folder.filePath(QStringLiteral("Tale.Tlv")));
    EXPECT_EQ(findStoryFile(folder.filePath(QStringLiteral("TALE.TLV"))), folder.filePath(QStringLiteral("Tale.Tlv")));
    EXPECT_TRUE(findStoryFile(folder.filePath(QStringLiteral("other"))).isEmpty());
    // The path exists, so testing for existence alone would not be enough.
    EXPECT_TRUE(findStoryFile(folder.path()).isEmpty()) << "a folder is no file";
}

} // namespace tolve

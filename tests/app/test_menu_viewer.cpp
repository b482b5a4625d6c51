#include "DialogTestSupport.h"
#include "GothicSettings.h"
#include "ThreePageStory.h"
#include "ViewerHarness.h"
#include "app/MenuDialog.h"
#include "app/ViewerStartup.h"
#include "app/ViewerWindow.h"
#include "base/FileStamp.h"
#include "base/Settings.h"
#include "options/OptionsDialogTable.h"
#include "ui/PlaceNearOwner.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <memory>

namespace tolve {

namespace {

// Presses a button of the menu once it is open; a file dialog opened by it
// is answered with typed.
void answerMenu(MenuRole button, const QString& typed = {})
{
    whenModal([button, typed](QWidget& modal) {
        auto* menu = qobject_cast<MenuDialog*>(&modal);
        ASSERT_NE(menu, nullptr);
        if (!typed.isEmpty()) {
            // Registered before the click below, since the click stays inside the file dialog
            // until it is answered.
            whenModal([typed](QWidget& files) {
                auto* dialog = qobject_cast<QFileDialog*>(&files);
                ASSERT_NE(dialog, nullptr);
                confirmFileName(*dialog, typed);
            });
        }
        menu->control<QPushButton>(button).click();
        if (menu->isVisible()) {
            // The menu is hidden after a failure so that its modal loop ends and the test can go
            // on instead of hanging.
            ADD_FAILURE() << "menu role " << int(button) << " left the menu open";
            menu->hide();
        }
    });
}

class MenuInViewer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_story = m_dir.filePath(QStringLiteral("three.tlv"));
        m_other = m_dir.filePath(QStringLiteral("other.tlv"));
        ASSERT_TRUE(writeBytes(m_story, ThreePages));
        ASSERT_TRUE(writeBytes(m_other, "another story\r\n"));
        m_window.reset();
        m_window = std::make_unique<ViewerWindow>(withGothicFont(), m_story, ProgramFiles {}, m_dir.path());
        m_window->moveTo({ 0, 0, 320 * 15.0, 200 * 15.0 });
        m_window->show();
        // On the second page: the first was drawn by the show.
        QTest::keyClick(&m_window->pageWidget(), Qt::Key_Space);
    }

    void TearDown() override { m_window.reset(); }

    QTemporaryDir m_dir;
    QString m_story;
    QString m_other;
    std::unique_ptr<ViewerWindow> m_window;
};

} // namespace

TEST_F(MenuInViewer, MenuResultDecidesWhatTheWindowDoes)
{
    struct Case {
        const char* what;
        Qt::Key key; // Esc, or no key for a right click
        MenuRole button;
        qint64 prevPagePos;
        qint64 pagePos;
    };
    const Case cases[] = {
        { "Esc, 再表示 draws the second page again", Qt::Key_Escape, MenuRole::DrawAgain, Second, Third },
        { "right click, 最初から draws the first page", Qt::Key_unknown, MenuRole::StartAgain, 1, Second },
        { "Esc, ｷｬﾝｾﾙ draws nothing", Qt::Key_Escape, MenuRole::Cancel, Second, Third },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        [&] {
            SetUp();
            ASSERT_EQ(m_window->session().pagePosition(), Third);
            answerMenu(c.button);
            if (c.key == Qt::Key_Escape)
                QTest::keyClick(&m_window->pageWidget(), c.key);
            else
                QTest::mouseClick(&m_window->pageWidget(), Qt::RightButton, {}, QPoint(10, 10));
            EXPECT_EQ(m_window->session().previousPagePosition(), c.prevPagePos) << c.what;
            EXPECT_EQ(m_window->session().pagePosition(), c.pagePos) << c.what;
            EXPECT_TRUE(m_window->isVisible()) << c.what;
        }();
    }
}

// After an edit above the page, 再表示 draws the page at its turn in the
// story as it is now, not from its old offset in the middle of a line.
TEST_F(MenuInViewer, DrawAgainAfterAnEditDrawsTheTurnInTheNewStory)
{
    ASSERT_TRUE(writeBytes(m_story, "a first page\r\nlonger than it was\r\n//\r\nBegin the story now.\r\n//\r\nend\r\n"));
    answerMenu(MenuRole::DrawAgain);
    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Escape);
    EXPECT_EQ(m_window->shownTurn(), 2);
    EXPECT_EQ(m_window->printedPage().lines(), QStringList { QStringLiteral("Begin the story now.") });
}

TEST_F(MenuInViewer, StoryChosenInTheFileDialogIsShownFromItsFirstPage)
{
    answerMenu(MenuRole::ChooseFile, QStringLiteral("OTHER"));
    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Escape);
    EXPECT_EQ(m_window->session().storyPath(), m_other);
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    // A one-page story: the next page is its first again.
    EXPECT_EQ(m_window->session().pagePosition(), 1);
}

namespace {

// Once the menu is open: types folder as the data directory in its options
// dialog and confirms it.
void confirmDataFolderInMenu(QWidget& menu, const QString& folder)
{
    whenModal([folder](QWidget& options) {
        control<QLineEdit>(options, OptionsRole::DataDirectoryText).setText(folder);
        control<QPushButton>(options, OptionsRole::OkButton).click();
    });
    control<QPushButton>(menu, MenuRole::Options).click();
}

// The folder the file dialog of the window's menu starts in; both are
// cancelled again.
QString folderOfTheMenusFileDialog(ViewerWindow& window)
{
    QString startedIn;
    whenModal([&startedIn](QWidget& menu) {
        whenModal([&startedIn](QWidget& opened) {
            auto* dialog = qobject_cast<QFileDialog*>(&opened);
            ASSERT_NE(dialog, nullptr);
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        control<QPushButton>(menu, MenuRole::ChooseFile).click();
        menu.close();
    });
    QTest::keyClick(&window.pageWidget(), Qt::Key_Escape);
    return startedIn;
}

} // namespace

// The data folder lives for the run only, outside the settings: one
// confirmed in the options dialog is where the next menu's file dialog
// starts.
TEST_F(MenuInViewer, ADataFolderConfirmedInTheOptionsIsWhereTheNextMenuOpensStories)
{
    QTemporaryDir elsewhere;
    ProgramFiles files;
    files.iniPath = m_dir.filePath(QStringLiteral("tolve.ini"));
    m_window = std::make_unique<ViewerWindow>(m_window->session().settings(), m_story, files, m_dir.path());
    m_window->show();
    EXPECT_EQ(folderOfTheMenusFileDialog(*m_window), QDir(m_dir.path()).absolutePath());

    whenModal([&elsewhere](QWidget& menu) {
        confirmDataFolderInMenu(menu, elsewhere.path() + u'/');
        menu.close();
    });
    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Escape);
    EXPECT_EQ(folderOfTheMenusFileDialog(*m_window), QDir(elsewhere.path()).absolutePath());
    EXPECT_FALSE(readBytes(files.iniPath).contains(elsewhere.path().toUtf8())) << "never written to the file";
}

TEST_F(MenuInViewer, TheMenuIsMeasuredByTheWindowsScreen)
{
    const Screen* measured = nullptr;
    whenModal([&measured](QWidget& modal) {
        auto* menu = qobject_cast<MenuDialog*>(&modal);
        ASSERT_NE(menu, nullptr);
        // Taken while the menu exists and compared by address after it is gone, so the menu must
        // use the window's own screen object and not an equal one.
        measured = &menu->metrics();
        menu->close();
    });
    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Escape);
    EXPECT_EQ(measured, &m_window->screenOf());
}

TEST_F(MenuInViewer, EndClosesTheWindow)
{
    answerMenu(MenuRole::End);
    // Ctrl held down must not keep the right click from opening the menu.
    QTest::mouseClick(&m_window->pageWidget(), Qt::RightButton, Qt::ControlModifier, QPoint(10, 10));
    EXPECT_FALSE(m_window->isVisible());
}

namespace {

// A copy of the viewer whose settings ask for the menu at startup.
class StartFromMenu : public testing::Test {
protected:
    // The path of this stub program leads startViewer to the ini file of the same base name beside
    // it, where TOLVEFILE=select asks for the menu.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(writeBytes(path("myviewer"), "#!"));
        ASSERT_TRUE(writeBytes(path("myviewer.ini"), "[TOLVE]\r\nTOLVEFILE=select\r\n"));
        ASSERT_TRUE(writeBytes(path("tale.tlv"), ThreePages));
    }

    // The program files are found through the executable's real folder.
    QString path(const char* name) const
    {
        return QFileInfo(m_dir.path()).canonicalFilePath() + u'/' + QString::fromUtf8(name);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(StartFromMenu, ChosenStoryIsShownAfterTheMenu)
{
    // Copied out while the menu is open, because it is gone when startViewer returns.
    std::vector<ControlRole> disabled;
    TwipsRect menuPlace;
    PlacementMetrics metrics;
    whenModal([&](QWidget& modal) {
        auto& menu = static_cast<MenuDialog&>(modal);
        menuPlace = menu.form().place;
        metrics = placementMetricsOf(menu);
        disabled = rolesWhere(menu, [](const QWidget& widget) {
            return qobject_cast<const QPushButton*>(&widget) && !widget.isEnabled();
        });
        // Esc does nothing here: there is nothing to cancel back to.
        typeKey(menu, Qt::Key_Escape);
        EXPECT_TRUE(menu.isVisible());
        answerMenu(MenuRole::ChooseFile, path("tale"));
        // The queued answer runs on the menu again.
    });
    const std::unique_ptr<ViewerWindow> window = startViewer({}, path("myviewer")).window;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(disabled, (std::vector<ControlRole> { MenuRole::StartAgain, MenuRole::DrawAgain, MenuRole::Cancel }));
    // Next to the hidden owner at the screen's top-left corner.
    EXPECT_EQ(menuPlace.left, qRound(3 * metrics.captionPixels * metrics.twipsPerPixelX));
    // The owner's position adds nothing here: with a 20 pixel caption and 15 twips to a pixel both
    // distances are 3 * 20 * 15 = 900.
    EXPECT_EQ(menuPlace.top, qRound(3 * metrics.captionPixels * metrics.twipsPerPixelY));
    EXPECT_EQ(window->session().storyPath(), path("tale.tlv"));
    EXPECT_TRUE(window->pageShown());
    // The first page is drawn, so the next one starts at Second.
    EXPECT_EQ(window->session().pagePosition(), Second);
}

// A data folder confirmed in the start-up menu's options dialog lasts into
// the window's menu.
TEST_F(StartFromMenu, ADataFolderConfirmedBeforeTheFirstStoryLastsForTheRun)
{
    QTemporaryDir elsewhere;
    whenModal([&](QWidget& menu) {
        confirmDataFolderInMenu(menu, elsewhere.path() + u'/');
        answerMenu(MenuRole::ChooseFile, path("tale"));
    });
    const std::unique_ptr<ViewerWindow> window = startViewer({}, path("myviewer")).window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(folderOfTheMenusFileDialog(*window), QDir(elsewhere.path()).absolutePath());
}

TEST_F(StartFromMenu, EndOrCloseBoxEndsWithoutAWindow)
{
    // startViewer blocks in the menu, so each answer is registered before its start. Both ways out
    // choose no story, and the window comes back null.
    answerMenu(MenuRole::End);
    EXPECT_EQ(startViewer({}, path("myviewer")).window, nullptr);
    whenModal([](QWidget& menu) { menu.close(); });
    EXPECT_EQ(startViewer({}, path("myviewer")).window, nullptr);
}

namespace {

// A viewer of 320 x 200 pixels on story, showing its first page.
std::unique_ptr<ViewerWindow> viewerOn(const QString& story)
{
    auto window = std::make_unique<ViewerWindow>(withGothicFont(), story);
    window->moveTo({ 0, 0, 320 * 15.0, 200 * 15.0 });
    window->show();
    return window;
}

void turnPages(ViewerWindow& window, int turns)
{
    for (int turn = 0; turn < turns; ++turn)
        QTest::keyClick(&window.pageWidget(), Qt::Key_Space);
}

void startAgainFromTheMenu(ViewerWindow& window)
{
    answerMenu(MenuRole::StartAgain);
    QTest::keyClick(&window.pageWidget(), Qt::Key_Escape);
}

// A story whose pages the viewer keeps: written a moment ago, trusted as a
// reader's older story is.
class KeptInViewer : public testing::Test {
protected:
    const StampClockOverride m_trusted { 60 };
    QTemporaryDir m_dir;
    const QString m_story = m_dir.filePath(QStringLiteral("story.tlv"));
};

} // namespace

// The first page does not clear, and was kept drawn over the third; started
// again from the menu while the second is shown, it is drawn over the
// second, as a viewer that never kept it draws it.
TEST_F(KeptInViewer, APageThatDoesNotClearStartedAgainIsDrawnOverThePageShown)
{
    ASSERT_TRUE(writeBytes(m_story, "over the page before\r\n//\r\ncls\r\ntwo\r\n//\r\ncls\r\nthree\r\n"));

    QImage shown;
    {
        const std::unique_ptr<ViewerWindow> kept = viewerOn(m_story);
        // The second, the third, the first over it (kept), the second, the
        // third, the first as kept, the second.
        turnPages(*kept, 7);
        ASSERT_GT(kept->session().keptPages()->pages().shownCount(), 0);
        ASSERT_EQ(kept->session().previousPagePosition(), qint64(std::strlen("over the page before\r\n//\r\n")) + 1);
        startAgainFromTheMenu(*kept);
        shown = kept->pageSurface().flushedImage();
    }
    const std::unique_ptr<ViewerWindow> fresh = viewerOn(m_story);
    turnPages(*fresh, 1);
    startAgainFromTheMenu(*fresh);
    EXPECT_TRUE(shown == fresh->pageSurface().flushedImage());
}

// Settings confirmed in the middle of a reading place the next pages: a
// page kept with the window at the left is centred once the settings say so.
TEST_F(KeptInViewer, SettingsTakenInTheMiddleOfAReadingPlaceTheNextPage)
{
    ASSERT_TRUE(writeBytes(m_story, "frame=200,150\r\ncls\r\nplaced\r\n"));
    const std::unique_ptr<ViewerWindow> window = viewerOn(m_story);
    turnPages(*window, 3);
    ASSERT_GT(window->session().keptPages()->pages().shownCount(), 0);
    ASSERT_EQ(window->geometry().topLeft(), QPoint(0, 0));

    Settings centered = window->session().settings();
    centered.centered = true;
    window->session().takeSettings(centered);
    turnPages(*window, 1);
    const Screen& screen = window->screenOf();
    EXPECT_EQ(window->geometry(),
        QRect(int(std::lround(screen.widthTwips() / screen.twipsPerPixelX() - 200)) / 2,
            int(std::lround(screen.heightTwips() / screen.twipsPerPixelY() - 150)) / 2, 200, 150));
}

} // namespace tolve

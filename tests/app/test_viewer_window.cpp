/*
 * Tests the viewer's window on real story files: when it turns, redraws or keeps a page under
 * input, resizing, minimising, lost files and drops. The fixture writes a story of three pages,
 * opens a window of 320 by 200 pixels on it and shows it, so a test begins with the first page
 * drawn. Tests then send events and judge the outcome mainly by two signs: the session's pair of
 * positions, and whether the page surface has ink. Where another story or an unshown window is
 * needed, the window is replaced or a second one made.
 */
#include "GothicSettings.h"
#include "ThreePageStory.h"
#include "ViewerHarness.h"
#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"
#include "drawing/FontSubstitutes.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

// The window is declared last and so destroyed first, before the settings, paths and folder it was
// given.
class ViewerWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_story = m_dir.filePath(QStringLiteral("three.tlv"));
        ASSERT_TRUE(writeBytes(m_story, ThreePages));
        // The story has to be on the disk by now, because showing the window reads its first page.
        open();
    }

    // Tests call this again after dropping the old window, rewriting the story file and resetting
    // the settings. It opens m_story afresh, so the new text is what they see.
    void open()
    {
        m_storyPath = m_story;
        // Applied to whatever settings the test left, so that freshly reset ones get the font too.
        m_settings = withGothicFont(m_settings);
        m_window = std::make_unique<ViewerWindow>(m_settings, m_storyPath, m_files);
        const double twipsPerPixelX = m_window->screenOf().twipsPerPixelX();
        const double twipsPerPixelY = m_window->screenOf().twipsPerPixelY();
        // moveTo takes twips: at 15 to a pixel, the width is 320 * 15 = 4800. The factors come
        // from the window's own screen, so the window has the same size in pixels whatever the
        // resolution.
        m_window->moveTo({ 0, 0, 320 * twipsPerPixelX, 200 * twipsPerPixelY });
        m_window->show();
    }

    // Fetched anew at each call, as open() replaces the window and its page with it.
    QWidget& page() { return m_window->pageWidget(); }
    // The window is given its title and icon once it has first been
    // painted, both at once.
    bool titleAndIconGiven()
    {
        // False if the icon has not come when the wait runs out, so callers check the result.
        return QTest::qWaitFor([this] { return !m_window->windowIcon().isNull(); });
    }
    QSize surfaceSize() { return m_window->pageSurface().flushedImage().size(); }
    bool pageHasInk() { return hasInk(m_window->pageSurface().flushedImage()); }

    QTemporaryDir m_dir;
    QString m_story;
    Settings m_settings;
    QString m_storyPath;
    ProgramFiles m_files;
    std::unique_ptr<ViewerWindow> m_window;
};

TEST_F(ViewerWindowTest, IsABorderlessWindowWithItsCaptionIconAndFocusedPage)
{
    // Title and icon are empty until the first paint, so they can be read only after this wait.
    ASSERT_TRUE(titleAndIconGiven());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("トルヴェ"));
    EXPECT_TRUE(m_window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(m_window->isWindow());
    EXPECT_FALSE(m_window->windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(m_window->objectName(), QStringLiteral("fmMain"));
    EXPECT_EQ(m_window->focusWidget(), &page());
    EXPECT_EQ(m_window->pageSurface().fontName(), m_window->session().look().fontName);
    EXPECT_EQ(m_window->pageSurface().textColor(), 0x000000u);
    EXPECT_EQ(m_window->pageSurface().backColor(), 0xFFFFFFu);
}

// The first page is turned once the window is shown, not when it is first
// sized, so no page turn runs inside the window's resize handling.
TEST_F(ViewerWindowTest, TheFirstPageIsTurnedWhenTheWindowIsShown)
{
    // A second window, since the fixture's has already been shown and has turned its page.
    ViewerWindow window(m_settings, m_storyPath, m_files);
    const double twipsPerPixelX = window.screenOf().twipsPerPixelX();
    const double twipsPerPixelY = window.screenOf().twipsPerPixelY();
    window.moveTo({ 0, 0, 240 * twipsPerPixelX, 160 * twipsPerPixelY });
    // Sent by hand to a window not yet shown, so that the resize handling runs without the
    // showing. The turn count must stay at 0.
    QResizeEvent resized(QSize(240, 160), QSize(320, 200));
    QApplication::sendEvent(&window, &resized);
    EXPECT_FALSE(window.pageShown());
    EXPECT_EQ(window.shownTurn(), 0);

    window.show();
    // No events are processed in between: the page has to be there when show() returns.
    EXPECT_TRUE(window.pageShown());
    EXPECT_EQ(window.shownTurn(), 1);
    EXPECT_EQ(window.printedPage().lines(), QStringList { QStringLiteral("first page") });
    EXPECT_EQ(window.pageSurface().sizePixels(), QSize(240, 160));
}

// The form's legacy face is asked for in the family that draws it, as the
// page's is, so that Qt does not search fontconfig's fallbacks for it.
TEST_F(ViewerWindowTest, FormFontIsTheInstalledFamilyOfItsLegacyFace)
{
    const QString family = familyFor(QStringLiteral("ＭＳ ゴシック"));
    // Were the family the legacy name itself, the check below could not tell whether a substitute
    // had been put in its place.
    ASSERT_NE(family, QStringLiteral("ＭＳ ゴシック")) << "no Japanese Gothic family is installed";
    EXPECT_EQ(m_window->font().families(), QStringList { family });
    EXPECT_EQ(m_window->font().pointSizeF(), 12.0);
}

// The window shows the icon the desktop files install, not one of its own.
// Premultiplied, the colour of transparent pixels does not count.
TEST_F(ViewerWindowTest, IconIsTheInstalledOne)
{
    ASSERT_TRUE(titleAndIconGiven());
    for (const int side : { 16, 32, 48 }) {
        const QString installed = QStringLiteral(TOLVE_SOURCE_DIR "/desktop/icons/tolve-%1.png").arg(side);
        const QImage expected = QImage(installed).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A file that cannot be read gives a null image, and two null images compare equal.
        // Without this check a missing icon could pass.
        EXPECT_FALSE(expected.isNull()) << side;
        const QImage shown = m_window->windowIcon().pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, expected) << side;
    }
}

// Decoding every size of the icon, as a desktop asks for them all, and
// converting the title for X would cost as much as the rest of showing the
// first page.
TEST_F(ViewerWindowTest, TheTitleAndIconAreGivenOnlyOnceTheWindowHasBeenPainted)
{
    // The fixture has called show() but processed no events, so this is the state before the first
    // paint. Running the event loop ahead of these two checks would spoil them.
    EXPECT_TRUE(m_window->windowIcon().isNull());
    EXPECT_TRUE(m_window->windowTitle().isEmpty());
    EXPECT_TRUE(titleAndIconGiven());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("トルヴェ"));
}

TEST_F(ViewerWindowTest, FirstShowDrawsTheFirstPageOnASurfaceFillingTheWindow)
{
    EXPECT_EQ(m_window->pageShown(), true);
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    EXPECT_EQ(m_window->session().pagePosition(), Second);
    EXPECT_EQ(surfaceSize(), QSize(320, 200));
    EXPECT_EQ(page().geometry(), QRect(0, 0, 320, 200));
    EXPECT_TRUE(pageHasInk());
}

// What an input did, starting from the second page on a wiped surface. NextPage moves both
// positions on and draws, SamePageAgain draws but leaves the positions, and Nothing leaves the
// positions and the blank surface alone.
enum class Outcome { NextPage, SamePageAgain, Nothing };

struct InputCase final {
    const char* name;
    std::function<void(ViewerWindow&)> act;
    Outcome outcome;
};

void click(ViewerWindow& window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(&window.pageWidget(), button, modifiers, QPoint(30, 40));
}

// Sends press and release to the page widget, which holds the focus in normal use.
void type(ViewerWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(&window.pageWidget(), key, modifiers);
}

// The rules behind the table: Enter and Space turn the page, and Shift does not keep Enter from
// it. Ctrl+M turns too, being the carriage return, but Ctrl or Alt with Enter does nothing. For
// the left button Shift decides: with it the page is drawn again, without it the next one comes.
TEST_F(ViewerWindowTest, KeysAndClicksTurnRedrawOrDoNothing)
{
    const InputCase cases[] = {
        { "Enter", [](ViewerWindow& w) { type(w, Qt::Key_Return); }, Outcome::NextPage },
        { "keypad Enter", [](ViewerWindow& w) { type(w, Qt::Key_Enter, Qt::KeypadModifier); }, Outcome::NextPage },
        { "Space", [](ViewerWindow& w) { type(w, Qt::Key_Space); }, Outcome::NextPage },
        { "Space on the window itself", [](ViewerWindow& w) { QTest::keyClick(&w, Qt::Key_Space); }, Outcome::NextPage },
        { "Shift+Enter", [](ViewerWindow& w) { type(w, Qt::Key_Return, Qt::ShiftModifier); }, Outcome::NextPage },
        { "Ctrl+M", [](ViewerWindow& w) { type(w, Qt::Key_M, Qt::ControlModifier); }, Outcome::NextPage },
        { "Ctrl+Enter", [](ViewerWindow& w) { type(w, Qt::Key_Return, Qt::ControlModifier); }, Outcome::Nothing },
        { "Ctrl+keypad Enter", [](ViewerWindow& w) { type(w, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier); },
            Outcome::Nothing },
        { "Alt+Enter", [](ViewerWindow& w) { type(w, Qt::Key_Return, Qt::AltModifier); }, Outcome::Nothing },
        { "Alt+Space", [](ViewerWindow& w) { type(w, Qt::Key_Space, Qt::AltModifier); }, Outcome::Nothing },
        { "M", [](ViewerWindow& w) { type(w, Qt::Key_M); }, Outcome::Nothing },
        { "left click", [](ViewerWindow& w) { click(w, Qt::LeftButton); }, Outcome::NextPage },
        { "Ctrl+click", [](ViewerWindow& w) { click(w, Qt::LeftButton, Qt::ControlModifier); }, Outcome::NextPage },
        { "Alt+click", [](ViewerWindow& w) { click(w, Qt::LeftButton, Qt::AltModifier); }, Outcome::NextPage },
        { "Shift+click", [](ViewerWindow& w) { click(w, Qt::LeftButton, Qt::ShiftModifier); }, Outcome::SamePageAgain },
        { "Shift+Ctrl+click", [](ViewerWindow& w) { click(w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier); },
            Outcome::SamePageAgain },
        { "middle click", [](ViewerWindow& w) { click(w, Qt::MiddleButton); }, Outcome::Nothing },
        { "right click, menu closed", [](ViewerWindow& w) { click(w, Qt::RightButton, Qt::ShiftModifier); }, Outcome::Nothing },
        { "Esc, menu closed", [](ViewerWindow& w) { type(w, Qt::Key_Escape); }, Outcome::Nothing },
        { "letter", [](ViewerWindow& w) { type(w, Qt::Key_A); }, Outcome::Nothing },
        { "Tab", [](ViewerWindow& w) { type(w, Qt::Key_Tab); }, Outcome::Nothing },
        { "Backspace", [](ViewerWindow& w) { type(w, Qt::Key_Backspace); }, Outcome::Nothing },
        { "F1", [](ViewerWindow& w) { type(w, Qt::Key_F1); }, Outcome::Nothing },
        { "arrow", [](ViewerWindow& w) { type(w, Qt::Key_Down); }, Outcome::Nothing },
        { "Shift alone", [](ViewerWindow& w) { type(w, Qt::Key_Shift); }, Outcome::Nothing },
    };
    // Right click and Esc bring up a modal menu; without the closer the loop would stand still at
    // the first of them.
    const ModalCloser closer;
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        [&] {
            // On the second page, with the surface wiped, so a pass shows.
            m_window->session().setPagePosition(Second);
            // Turning from Second shows the second page and leaves the position at Third, so a
            // turn and a redraw end in different places.
            type(*m_window, Qt::Key_Return);
            ASSERT_EQ(m_window->session().pagePosition(), Third);
            m_window->pageSurface().clearPage();

            c.act(*m_window);

            switch (c.outcome) {
            case Outcome::NextPage:
                EXPECT_EQ(m_window->session().previousPagePosition(), Third);
                // The third page is the last, and after it the position goes back to 1, the start
                // of the story.
                EXPECT_EQ(m_window->session().pagePosition(), 1);
                EXPECT_TRUE(pageHasInk());
                break;
            case Outcome::SamePageAgain:
                EXPECT_EQ(m_window->session().previousPagePosition(), Second);
                EXPECT_EQ(m_window->session().pagePosition(), Third);
                // Ink is what tells a redraw from no action at all, as the positions are the same
                // in both.
                EXPECT_TRUE(pageHasInk());
                break;
            case Outcome::Nothing:
                EXPECT_EQ(m_window->session().previousPagePosition(), Second);
                EXPECT_EQ(m_window->session().pagePosition(), Third);
                EXPECT_FALSE(pageHasInk());
                break;
            }
            EXPECT_TRUE(m_window->isVisible());
        }();
    }
}

TEST_F(ViewerWindowTest, HeldKeysTurnAPageForEveryRepeat)
{
    for (const auto& [key, text] : { std::pair(Qt::Key_Return, QStringLiteral("\r")), std::pair(Qt::Key_Space, QStringLiteral(" ")) }) {
        SCOPED_TRACE(key);
        // Back to the first page, so that the second key is not measured by what the first one
        // left.
        m_window->session().setPagePosition(1);
        for (int repeat = 0; repeat < 2; ++repeat) {
            // The final true marks the press as an automatic repeat. Two of them from position 1
            // show the first page and then the second, which leaves the positions at Second and
            // Third.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(&page(), &press);
        }
        EXPECT_EQ(m_window->session().previousPagePosition(), Second);
        EXPECT_EQ(m_window->session().pagePosition(), Third);
    }
}

// Some platforms give Enter and Space no text; the key alone turns the page.
TEST_F(ViewerWindowTest, KeysWithoutTextTurnByTheirKey)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
        SCOPED_TRACE(key);
        m_window->session().setPagePosition(1);
        // QTest::keyClick would supply a text of its own, so the event is built by hand with an
        // empty one.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
        QApplication::sendEvent(&page(), &press);
        EXPECT_EQ(m_window->session().previousPagePosition(), 1);
        EXPECT_EQ(m_window->session().pagePosition(), Second);
    }
    // Esc without text must still bring up the menu: the closer counts one window closed, and the
    // page is not turned.
    const ModalCloser closer;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString());
    QApplication::sendEvent(&page(), &escape);
    EXPECT_EQ(closer.closed(), 1);
    EXPECT_EQ(m_window->session().pagePosition(), Second);
}

TEST_F(ViewerWindowTest, MinimisingAndRestoringDrawsNoPageAndKeepsTheDrawing)
{
    m_window->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(m_window->isMinimized());

    m_window->showNormal();
    QApplication::processEvents();
    // Being shown again after minimising is not a first showing. A turn here would have moved the
    // positions to Second and Third.
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    EXPECT_EQ(m_window->session().pagePosition(), Second);
    EXPECT_EQ(surfaceSize(), m_window->size());
    EXPECT_TRUE(pageHasInk());
}

TEST_F(ViewerWindowTest, WindowShownMinimisedDrawsItsFirstPageOnlyWhenRestored)
{
    // The fixture's window has drawn its page already, so a new one is made whose first showing is
    // the minimised one.
    m_window.reset();
    m_settings = Settings {};
    m_storyPath = m_story;
    m_window = std::make_unique<ViewerWindow>(m_settings, m_storyPath, m_files);
    m_window->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(m_window->isMinimized());
    EXPECT_EQ(m_window->pageShown(), false);
    // No turn has been made yet, so the position is still the start of the story.
    EXPECT_EQ(m_window->session().pagePosition(), 1);

    m_window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(m_window->pageShown(), true);
    // Restoring makes the first turn that was put off, and makes it once: a second would have gone
    // on to Third.
    EXPECT_EQ(m_window->session().pagePosition(), Second);
}

TEST_F(ViewerWindowTest, RepaintShowsThePageWithoutAPass)
{
    m_window->repaint();
    // grab() renders the widget itself, so the ink is what the user would see and not just what
    // the surface holds.
    EXPECT_TRUE(hasInk(m_window->grab().toImage()));
    EXPECT_EQ(m_window->session().pagePosition(), Second);
}

TEST_F(ViewerWindowTest, LaterResizeFitsTheSurfacesAndDrawsNothing)
{
    // A tiling window manager may resize the window all the same; the fixed
    // size is lifted as it would override it.
    m_window->setMinimumSize(1, 1);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->resize(400, 300);
    // The new size may reach the widget later, by way of the window manager, so the comparison is
    // tried again until it holds or time runs out.
    QTRY_COMPARE(m_window->size(), QSize(400, 300));
    QApplication::processEvents();
    EXPECT_EQ(surfaceSize(), QSize(400, 300));
    EXPECT_EQ(page().size(), QSize(400, 300));
    // The resize handling fits the surfaces but turns no page, so the positions are still those of
    // the first showing.
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    EXPECT_EQ(m_window->session().pagePosition(), Second);
}

TEST_F(ViewerWindowTest, FrameCommandResizesWindowAndSurfacesWithinOnePass)
{
    ASSERT_TRUE(writeBytes(m_story, "frame=240,160\r\nsmall\r\n//\r\nnext\r\n"));
    m_window.reset();
    m_settings = Settings {};
    open();
    QApplication::processEvents();
    // One pass: the next page starts after the 26 bytes of the first.
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    // A second pass set off by the resize would have gone on to "next" and left another position
    // here.
    EXPECT_EQ(m_window->session().pagePosition(), 27);
    EXPECT_EQ(m_window->size(), QSize(240, 160));
    EXPECT_EQ(surfaceSize(), QSize(240, 160));
    EXPECT_TRUE(pageHasInk());
}

TEST_F(ViewerWindowTest, HasAFixedSizeForTheWindowManagerThatFrameChanges)
{
    const QSize opened = m_window->size();
    // Equal minimum and maximum tell the window manager that the size is fixed.
    EXPECT_EQ(m_window->minimumSize(), opened);
    EXPECT_EQ(m_window->maximumSize(), opened);

    ASSERT_TRUE(writeBytes(m_story, "frame=240,160\r\nsmall\r\n"));
    m_window.reset();
    m_settings = Settings {};
    open();
    QApplication::processEvents();
    EXPECT_EQ(m_window->size(), QSize(240, 160));
    // The limits have to move along with the frame: an old minimum of 320 by 200 would keep the
    // window from shrinking to 240 by 160.
    EXPECT_EQ(m_window->minimumSize(), QSize(240, 160));
    EXPECT_EQ(m_window->maximumSize(), QSize(240, 160));
}

TEST_F(ViewerWindowTest, StoryRemovedAfterStartIsReportedAndThePageStays)
{
    // Removed while the window is open, so the next turn has to notice that the file is gone and
    // cannot go by what was read at the start.
    ASSERT_TRUE(QFile::remove(m_story));
    const ModalCloser closer;
    type(*m_window, Qt::Key_Return);
    EXPECT_EQ(closer.messages(), QStringList { QStringLiteral("TOLVE ファイルが見つかりません") });
    EXPECT_EQ(closer.captions(), QStringList { QStringLiteral("TOLVE") });
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    EXPECT_EQ(m_window->session().pagePosition(), Second);
    EXPECT_TRUE(m_window->isVisible());

    // Put back, the story turns again.
    ASSERT_TRUE(writeBytes(m_story, ThreePages));
    type(*m_window, Qt::Key_Return);
    // The failed turn left the position at Second, so this one shows the second page and goes on
    // to Third in the same window.
    EXPECT_EQ(m_window->session().pagePosition(), Third);
}

// What a file manager's drag offers; it is sent to the page under the
// pointer, as Qt delivers a drag, and goes on to the window that takes drops.
struct DragOffer final {
    // Becomes part of the test's name, for which Google Test takes letters, digits and underscores
    // but no spaces.
    const char* testName;
    QStringList urls; // relative ones are files in the test's folder
    bool taken;
};

// Google Test finds this overload through the type's namespace; without it, a failure would print
// the struct as raw bytes.
void PrintTo(const DragOffer& offer, std::ostream* out)
{
    *out << offer.testName;
}

// GetParam works only in a TEST_P. The TEST_F further down can share the fixture because it names
// its file itself.
class StoryDrop : public ViewerWindowTest, public testing::WithParamInterface<DragOffer> {
protected:
    // Whether the window took the drag and the drop, as a copy.
    bool dropOn(const QStringList& urls)
    {
        QMimeData data;
        QList<QUrl> list;
        // Text with a colon is taken as a complete URL, the rest as names of files in the test's
        // folder.
        for (const QString& url : urls)
            list << (url.contains(u':') ? QUrl(url) : QUrl::fromLocalFile(m_dir.filePath(url)));
        data.setUrls(list);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        const QPointF at = QRectF(page().rect()).center();
        QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
        // The drag proposes a move, and the window has to turn that into a copy: a source told
        // that its file was moved may delete it.
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(&page(), &enter);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(&page(), &drop);
        // Accepting the drag but refusing the drop would make the pointer promise what does not
        // happen.
        EXPECT_EQ(enter.isAccepted(), drop.isAccepted());
        return enter.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }
};

TEST_P(StoryDrop, OpensOneLocalStoryFromItsFirstPageAndRefusesTheRest)
{
    ASSERT_TRUE(writeBytes(m_dir.filePath(QStringLiteral("OTHER.TLV")), "other\r\n//\r\nmore\r\n"));
    // This text would do for a story with two pages; it is the name that gets the file refused.
    ASSERT_TRUE(writeBytes(m_dir.filePath(QStringLiteral("notes.txt")), "a\r\n//\r\nb\r\n"));
    // To the second page first, so that going back to the first shows even when the story dropped
    // is the one already open.
    type(*m_window, Qt::Key_Return);
    ASSERT_EQ(m_window->session().pagePosition(), Third);
    const ModalCloser closer;
    const bool taken = dropOn(GetParam().urls);
    EXPECT_EQ(taken, GetParam().taken);
    EXPECT_TRUE(closer.messages().isEmpty());
    // A refused drop must leave both the story and the position as they were.
    if (!taken) {
        EXPECT_EQ(m_window->session().storyPath(), m_story);
        EXPECT_EQ(m_window->session().pagePosition(), Third);
        return;
    }
    // The first page again, as when the menu's file dialog chose it.
    EXPECT_EQ(m_window->session().storyPath(), m_dir.filePath(GetParam().urls.constFirst()));
    EXPECT_EQ(m_window->session().previousPagePosition(), 1);
    EXPECT_EQ(m_window->session().pagePosition(), GetParam().urls.constFirst() == u"three.tlv" ? Second : 12);
    EXPECT_TRUE(pageHasInk());
}

// Capitals in the ending do not matter. Two stories are refused although each is taken alone, and
// an http address is refused although it ends in .tlv.
INSTANTIATE_TEST_SUITE_P(Offers, StoryDrop,
    testing::Values(DragOffer { "TheStoryShown", { QStringLiteral("three.tlv") }, true },
        DragOffer { "AnotherInCapitals", { QStringLiteral("OTHER.TLV") }, true },
        DragOffer { "NoStory", { QStringLiteral("notes.txt") }, false },
        DragOffer { "TwoStories", { QStringLiteral("three.tlv"), QStringLiteral("OTHER.TLV") }, false },
        DragOffer { "NotLocal", { QStringLiteral("http://localhost/three.tlv") }, false },
        DragOffer { "Nothing", {}, false }),
    [](const testing::TestParamInfo<DragOffer>& offer) { return std::string(offer.param.testName); });

// The file went before the drop: said as for a story chosen in the menu.
TEST_F(StoryDrop, OfAStoryGoneIsReportedAsFromTheMenu)
{
    const ModalCloser closer;
    // No file of this name was made, yet the drop is taken: the offer is judged by its name, and
    // the loss is reported when the story is opened.
    EXPECT_TRUE(dropOn({ QStringLiteral("gone.tlv") }));
    EXPECT_EQ(closer.messages(), QStringList { QStringLiteral("TOLVE ファイルが見つかりません") });
    // The session moves to the dropped path even though the file could not be read, and does not
    // fall back to the story before it.
    EXPECT_EQ(m_window->session().storyPath(), m_dir.filePath(QStringLiteral("gone.tlv")));
    EXPECT_TRUE(m_window->isVisible());
}

} // namespace

} // namespace tolve

/*
 * Drives the menu dialog through its buttons, keys and close box and checks the answer it returns,
 * then its texts, tab order, placement and scaling. A test builds the menu on the fixture's owner,
 * context and screen and passes a callback that acts while the menu is open; the outcome is read
 * once the run has ended. Dialogs that the menu itself opens need an answer arranged beforehand,
 * either by a handler for the next modal widget or by a timer that closes whatever appears.
 */
#include "DialogTestSupport.h"
#include "app/MenuDialog.h"
#include "ui/PlaceNearOwner.h"
#include "drawing/DesktopScreen.h"
#include "drawing/FixedScreen.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace tolve {

namespace {

const QString OldStory = QStringLiteral("/stories/old.tlv");

class MenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // Opening for writing is enough to create the empty file, which the destructor closes. Its
        // mixed-case name matters to the test that types "tale" and expects Tale.TLV back.
        QFile story(m_folder.filePath(QStringLiteral("Tale.TLV")));
        ASSERT_TRUE(story.open(QIODevice::WriteOnly));
        resetState();
    }

    // Also called before each case of a table-driven test, so that no case sees what an earlier
    // one left in the context.
    void resetState()
    {
        m_context = MenuContext {};
        m_context.storyPath = OldStory;
        m_context.settings.dataFolder = m_folder.path();
        // The placement test computes the menu's expected position from these two numbers, so
        // change them together.
        m_owner.move(100, 80);
    }

    static QPushButton* button(MenuDialog& menu, MenuRole role) { return &control<QPushButton>(menu, role); }
    static QLabel* label(MenuDialog& menu, MenuRole role) { return &control<QLabel>(menu, role); }

    // Answers the file dialog the menu opens: confirms typed, or cancels
    // when typed is empty.
    static void answerFileDialog(const QString& typed)
    {
        // Must be arranged before the press that opens the file dialog. A failed ASSERT in here
        // leaves only the lambda, not the calling test.
        whenModal([typed](QWidget& modal) {
            auto* files = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(files, nullptr);
            if (typed.isEmpty()) {
                files->reject();
                return;
            }
            confirmFileName(*files, typed);
        });
    }

    QTemporaryDir m_folder;
    MenuContext m_context;
    const DesktopScreen m_screen {};
    QWidget m_owner;
};

} // namespace

TEST_F(MenuTest, ButtonsSetThePageAndTheResult)
{
    struct Case {
        const char* what;
        std::function<void(MenuDialog&)> press;
        std::optional<MenuChoice> choice;
    };
    // An empty optional stands for leaving the menu without an answer, which differs from every
    // MenuChoice value.
    const std::optional<MenuChoice> cancelled;
    const Case cases[] = {
        { "最初から draws the first page", [](MenuDialog& menu) { button(menu, MenuRole::StartAgain)->click(); },
            ShowStoryAt { OldStory, 1 } },
        { "再表示 draws the page drawn last", [](MenuDialog& menu) { button(menu, MenuRole::DrawAgain)->click(); }, DrawPageAgain {} },
        { "ｷｬﾝｾﾙ does nothing", [](MenuDialog& menu) { button(menu, MenuRole::Cancel)->click(); }, cancelled },
        { "終了 ends the viewer", [](MenuDialog& menu) { button(menu, MenuRole::End)->click(); }, EndViewer {} },
        { "Esc presses ｷｬﾝｾﾙ", [](MenuDialog& menu) { typeKey(menu, Qt::Key_Escape); }, cancelled },
        { "the close box cancels", [](MenuDialog& menu) { menu.close(); }, cancelled },
        { "Alt+R presses 再表示", [](MenuDialog& menu) { pressAccessKey(menu, Qt::Key_R); }, DrawPageAgain {} },
    };
    for (const Case& c : cases) {
        resetState();
        MenuDialog menu(m_owner, m_context, m_screen);
        // The press goes to the menu captured by reference, so the widget handed to the callback
        // is not needed.
        const MenuOutcome outcome = runDialog(menu, [&c, &menu](QWidget&) { c.press(menu); });
        EXPECT_FALSE(menu.isVisible()) << c.what;
        EXPECT_TRUE(outcome.choice == c.choice) << c.what;
        EXPECT_FALSE(outcome.settings) << c.what;
    }
}

TEST_F(MenuTest, EnterOpensTheFileDialogAndTheChosenStoryStartsAtItsFirstPage)
{
    MenuDialog menu(m_owner, m_context, m_screen);
    QWidget* focused = nullptr;
    const std::optional<MenuChoice> choice = runDialog(menu, [&](QWidget&) {
        focused = menu.focusWidget();
        answerFileDialog(QStringLiteral("tale"));
        typeKey(menu, Qt::Key_Return);
    }).choice;
    // With no button focused by hand, Enter reaches the file button, which shows that the menu
    // opens with the focus there.
    EXPECT_EQ(focused, button(menu, MenuRole::ChooseFile));
    EXPECT_TRUE(choice == MenuChoice(ShowStoryAt { m_folder.filePath(QStringLiteral("Tale.TLV")), 1 }));
}

TEST_F(MenuTest, CancelledFileDialogLeavesTheMenuOpen)
{
    MenuDialog menu(m_owner, m_context, m_screen);
    bool stillOpen = false;
    const MenuOutcome outcome = runDialog(menu, [&](QWidget&) {
        answerFileDialog(QString());
        button(menu, MenuRole::ChooseFile)->click();
        // Has to be read inside the callback: the menu is hidden on the next line, so its
        // visibility afterwards would tell nothing.
        stillOpen = menu.isVisible();
        menu.hide();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(outcome.choice);
}

TEST_F(MenuTest, DialogsOpenedFromTheMenuLeaveItOpen)
{
    // Whatever dialog the button opens is closed from its close box.
    QTimer closer;
    // Tells the timer which modal widget is the menu itself; it is set before each run, or the
    // timer would close the menu under test.
    MenuDialog* shown = nullptr;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != shown)
            modal->close();
    });
    // A zero interval fires whenever the event loop is idle, also in the loop of a dialog opened
    // by the click, so the click can return.
    closer.start(0);
    for (const MenuRole role : { MenuRole::ChooseFromList, MenuRole::EditList, MenuRole::Options }) {
        MenuDialog menu(m_owner, m_context, m_screen);
        shown = &menu;
        bool stillOpen = false;
        const MenuOutcome outcome = runDialog(menu, [&](QWidget&) {
            button(menu, role)->click();
            stillOpen = menu.isVisible();
            menu.hide();
        });
        EXPECT_TRUE(stillOpen) << int(role);
        EXPECT_FALSE(outcome.choice) << int(role);
    }
}

// An access key moves the focus to its button before it acts, so Enter
// after the dialog it opened closes presses that button again, not the
// default one.
TEST_F(MenuTest, AnAccessKeyLeavesTheFocusOnItsButton)
{
    QTimer closer;
    MenuDialog* shown = nullptr;
    int chooserOpenings = 0;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Skips the idle moments when no modal is open or only the menu is, so that just the
        // dialogs opened from it are counted.
        if (!modal || modal == shown)
            return;
        ++chooserOpenings;
        modal->close();
    });
    closer.start(0);
    MenuDialog menu(m_owner, m_context, m_screen);
    shown = &menu;
    QWidget* focusedAfterKey = nullptr;
    runModal(menu, [&](QWidget&) {
        // Each wait gives up after three seconds without failing; a dialog that never opened shows
        // up in the count checked at the end.
        pressAccessKey(menu, Qt::Key_L);
        (void)QTest::qWaitFor([&] { return chooserOpenings == 1; }, 3000);
        focusedAfterKey = menu.focusWidget();
        typeKey(menu, Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return chooserOpenings == 2; }, 3000);
        menu.hide();
    });
    // Both checks are needed: the count takes in any modal dialog, so only the focus shows that
    // Enter went to the list button and not to the default one.
    EXPECT_EQ(focusedAfterKey, button(menu, MenuRole::ChooseFromList));
    EXPECT_EQ(chooserOpenings, 2);
}

TEST_F(MenuTest, StartupMenuHasNothingToGoBackTo)
{
    MenuDialog menu(m_owner, m_context, m_screen);
    menu.disableForStartup();
    // The cast keeps to push buttons, so a disabled label would not be listed.
    const auto disabledButton = [](const QWidget& widget) {
        return qobject_cast<const QPushButton*>(&widget) && !widget.isEnabled();
    };
    EXPECT_EQ(rolesWhere(menu, disabledButton),
        (std::vector<ControlRole> { MenuRole::StartAgain, MenuRole::DrawAgain, MenuRole::Cancel }));
    bool openAfterEsc = false;
    const MenuOutcome outcome = runDialog(menu, [&](QWidget&) {
        // Esc acts through the cancel button, which is disabled here, so the menu must stay open;
        // the close box still ends it, without a choice.
        typeKey(menu, Qt::Key_Escape);
        openAfterEsc = menu.isVisible();
        menu.close();
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(outcome.choice);
}

TEST_F(MenuTest, FormAsLaidOut)
{
    MenuDialog menu(m_owner, m_context, m_screen);
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("トルヴェ"));
    EXPECT_EQ(menu.objectName(), QStringLiteral("fmButton"));
    EXPECT_EQ(label(menu, MenuRole::Version)->text(), QStringLiteral("TOLVE32.EXE Version 1.35"));
    EXPECT_FALSE(label(menu, MenuRole::Platform)->text().isEmpty());
    EXPECT_EQ(label(menu, MenuRole::Picture)->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(button(menu, MenuRole::ChooseFile)->isDefault());

    std::vector<QWidget*> tabOrder;
    QWidget* widget = button(menu, MenuRole::ChooseFile);
    // The focus chain is a ring that also holds widgets Tab skips, hence the filter. The loop
    // tests at its end because it starts on the very widget that stops it.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != button(menu, MenuRole::ChooseFile));
    // Listed from the file button on, because the walk above starts there; the same buttons in
    // another order would fail.
    std::vector<QWidget*> buttons;
    for (const MenuRole role : { MenuRole::ChooseFile, MenuRole::ChooseFromList, MenuRole::EditList, MenuRole::Options,
             MenuRole::StartAgain, MenuRole::DrawAgain, MenuRole::Cancel, MenuRole::End })
        buttons.push_back(button(menu, role));
    EXPECT_EQ(tabOrder, buttons);

    const PlacementMetrics metrics = placementMetricsOf(menu);
    // The menu is expected three caption heights right of and below its owner. With 15 twips per
    // pixel and a caption of 20 pixels, left is 100 * 15 + 3 * 20 * 15 = 2400 and top is 80 * 15 +
    // 900 = 2100.
    EXPECT_EQ(menu.form().place.left, qRound(100 * metrics.twipsPerPixelX + 3 * metrics.captionPixels * metrics.twipsPerPixelX));
    EXPECT_EQ(menu.form().place.top, qRound(80 * metrics.twipsPerPixelY + 3 * metrics.captionPixels * metrics.twipsPerPixelY));
}

// The menu is laid out in the pixels of the screen it is given, not the
// desktop's.
TEST_F(MenuTest, IsMeasuredByTheScreenItIsGiven)
{
    const FixedScreen sharp(2048, 1536, 192);
    MenuDialog menu(m_owner, m_context, sharp);
    // Comparing addresses shows that the menu refers to the given screen and holds no copy, so the
    // screen must outlive the menu.
    EXPECT_EQ(&menu.metrics(), &sharp);
    // Relies on the file button being the first control of the form; putting another row before it
    // breaks the comparison.
    const TwipsRect designed = menu.form().controls.front().place;
    const QRect shown = button(menu, MenuRole::ChooseFile)->geometry();
    // Twips divided by twips per pixel give pixels: at 7.5, a width of 1500 twips is 200 pixels.
    // The tolerance of one pixel allows for rounding.
    EXPECT_NEAR(shown.width(), designed.width / sharp.twipsPerPixelX(), 1);
    EXPECT_NEAR(shown.left(), designed.left / sharp.twipsPerPixelX(), 1);
}

TEST(MenuEntry, RunReturnsTheMenuAnswer)
{
    QWidget owner;
    const MenuContext context;
    const DesktopScreen screen {};
    // Arranged before run(), which returns only after the menu has closed.
    whenModal([](QWidget& menu) { pressAccessKey(menu, Qt::Key_X); });
    EXPECT_TRUE(MenuDialog(owner, context, screen).run().choice == MenuChoice(EndViewer {}));
    MenuDialog startup(owner, context, screen);
    startup.disableForStartup();
    whenModal([](QWidget& menu) { menu.close(); });
    EXPECT_FALSE(startup.run().choice);
    // Neither run may leave a modal widget behind, as it would keep input from the other windows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace tolve

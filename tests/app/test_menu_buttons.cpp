#include "DialogTestSupport.h"
#include "app/MenuDialog.h"
#include "app/MenuEntry.h"
#include "ui/PlaceNearOwner.h"
#include "base/ViewerState.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString OldStory = QStringLiteral("/stories/old.tlv");

class MenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile story(m_folder.filePath(QStringLiteral("Tale.TLV")));
        ASSERT_TRUE(story.open(QIODevice::WriteOnly));
        ResetState();
    }

    void ResetState()
    {
        m_state.StoryPath = OldStory;
        m_state.PagePos = 500;
        m_state.PrevPagePos = 200;
        m_state.DataDir = m_folder.path();
        m_owner.move(100, 80);
    }

    QPushButton* Button(FmButton& menu, const char* name) { return menu.Control<QPushButton>(QString::fromUtf8(name)); }

    // Answers the file dialog the menu opens: confirms typed, or cancels
    // when typed is empty.
    static void AnswerFileDialog(const QString& typed)
    {
        WhenModal([typed](QWidget& modal) {
            auto* files = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(files, nullptr);
            if (typed.isEmpty()) {
                files->reject();
                return;
            }
            ConfirmFileName(*files, typed);
        });
    }

    QTemporaryDir m_folder;
    ViewerState m_state;
    QWidget m_owner;
};

} // namespace

TEST_F(MenuTest, ButtonsSetThePageAndTheResult)
{
    struct Case {
        const char* what;
        std::function<void(FmButton&)> press;
        QString result;
        qint64 pagePos;
    };
    const Case cases[] = {
        { "最初から draws the first page", [this](FmButton& menu) { Button(menu, "Command1")->click(); }, "2", 1 },
        { "再表示 draws the page drawn last", [this](FmButton& menu) { Button(menu, "Command2")->click(); }, "2", 200 },
        { "ｷｬﾝｾﾙ does nothing", [this](FmButton& menu) { Button(menu, "Command4")->click(); }, "0", 500 },
        { "終了 ends the viewer", [this](FmButton& menu) { Button(menu, "Command5")->click(); }, "1", 500 },
        { "Esc presses ｷｬﾝｾﾙ", [](FmButton& menu) { TypeKey(menu, Qt::Key_Escape); }, "0", 500 },
        { "the close box cancels", [](FmButton& menu) { menu.close(); }, "0", 500 },
        { "Alt+R presses 再表示", [](FmButton& menu) { PressAccessKey(menu, Qt::Key_R); }, "2",
            200 },
    };
    for (const Case& c : cases) {
        ResetState();
        FmButton menu(m_owner, m_state);
        RunModal(menu, [&c, &menu](QWidget&) { c.press(menu); });
        EXPECT_FALSE(menu.isVisible()) << c.what;
        EXPECT_EQ(menu.MenuResult(), c.result.toInt()) << c.what;
        EXPECT_EQ(m_state.PagePos, c.pagePos) << c.what;
        EXPECT_EQ(m_state.StoryPath, OldStory) << c.what;
    }
}

TEST_F(MenuTest, EnterOpensTheFileDialogAndTheChosenStoryStartsAtItsFirstPage)
{
    FmButton menu(m_owner, m_state);
    QWidget* focused = nullptr;
    RunModal(menu, [&](QWidget&) {
        focused = menu.focusWidget();
        AnswerFileDialog(QStringLiteral("tale"));
        TypeKey(menu, Qt::Key_Return);
    });
    EXPECT_EQ(focused, Button(menu, "Command3"));
    EXPECT_EQ(menu.MenuResult(), 2);
    EXPECT_EQ(m_state.StoryPath, m_folder.filePath(QStringLiteral("Tale.TLV")));
    EXPECT_EQ(m_state.PagePos, 1);
}

TEST_F(MenuTest, CancelledFileDialogLeavesTheMenuOpen)
{
    FmButton menu(m_owner, m_state);
    bool stillOpen = false;
    RunModal(menu, [&](QWidget&) {
        AnswerFileDialog(QString());
        Button(menu, "Command3")->click();
        stillOpen = menu.isVisible();
        menu.hide();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_state.StoryPath, OldStory);
    EXPECT_EQ(m_state.PagePos, 500);
}

TEST_F(MenuTest, DialogsOpenedFromTheMenuLeaveItOpen)
{
    // Whatever dialog the button opens is closed from its close box.
    QTimer closer;
    FmButton* shown = nullptr;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != shown)
            modal->close();
    });
    closer.start(0);
    for (const char* name : { "Command7", "Command8", "Command6" }) {
        FmButton menu(m_owner, m_state);
        shown = &menu;
        bool stillOpen = false;
        RunModal(menu, [&](QWidget&) {
            Button(menu, name)->click();
            stillOpen = menu.isVisible();
            menu.hide();
        });
        EXPECT_TRUE(stillOpen) << name;
        EXPECT_EQ(m_state.StoryPath, OldStory) << name;
        EXPECT_EQ(m_state.PagePos, 500) << name;
    }
}

TEST_F(MenuTest, StartupMenuHasNothingToGoBackTo)
{
    FmButton menu(m_owner, m_state);
    menu.DisableForStartup();
    for (const char* name : { "Command1", "Command2", "Command4" })
        EXPECT_FALSE(Button(menu, name)->isEnabled()) << name;
    for (const char* name : { "Command3", "Command7", "Command8", "Command6", "Command5" })
        EXPECT_TRUE(Button(menu, name)->isEnabled()) << name;
    bool openAfterEsc = false;
    RunModal(menu, [&](QWidget&) {
        TypeKey(menu, Qt::Key_Escape);
        openAfterEsc = menu.isVisible();
        menu.close();
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(menu.MenuResult(), 0);
    EXPECT_EQ(m_state.PagePos, 500);
}

TEST_F(MenuTest, FormAsLaidOut)
{
    FmButton menu(m_owner, m_state);
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("トルヴェ"));
    EXPECT_EQ(menu.Control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("TOLVE32.EXE Version 1.35"));
    EXPECT_FALSE(menu.Control<QLabel>(QStringLiteral("Label2"))->text().isEmpty());
    EXPECT_EQ(menu.Control<QLabel>(QStringLiteral("Image1"))->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(Button(menu, "Command3")->isDefault());

    QStringList tabOrder;
    QWidget* widget = Button(menu, "Command3");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Button(menu, "Command3"));
    EXPECT_EQ(tabOrder,
        (QStringList { "Command3", "Command7", "Command8", "Command6", "Command1", "Command2", "Command4", "Command5" }));

    const PlacementMetrics metrics = PlacementMetricsOf(menu);
    EXPECT_EQ(menu.Form().place.left, qRound(100 * metrics.twipsPerPixelX + 3 * metrics.captionPixels * metrics.twipsPerPixelX));
    EXPECT_EQ(menu.Form().place.top, qRound(80 * metrics.twipsPerPixelY + 3 * metrics.captionPixels * metrics.twipsPerPixelY));
}

TEST(MenuEntry, ShowMenuReturnsTheMenuResult)
{
    QWidget owner;
    WhenModal([](QWidget& menu) { PressAccessKey(menu, Qt::Key_X); });
    EXPECT_EQ(ShowMenu(owner), 1);
    WhenModal([](QWidget& menu) { menu.close(); });
    ShowStartupMenu(owner);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

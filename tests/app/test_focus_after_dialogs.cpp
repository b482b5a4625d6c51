#include "FileBytes.h"
#include "GothicSettings.h"
#include "StoryListDialogFixture.h"
#include "ThreePageStory.h"
#include "app/MenuDialog.h"
#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <memory>

namespace tolve {

namespace {

// Keys reach the viewer only where the keyboard is: under a window manager
// a dialog that closes gives the keyboard to whatever window the manager
// picks, unless the viewer takes it back. The same tests run offscreen and
// on an X server with a window manager.
class FocusAfterDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_story = m_dir.filePath(QStringLiteral("three.tlv"));
        ASSERT_TRUE(writeBytes(m_story, ThreePages));
        const QString list = m_dir.filePath(QStringLiteral("tolve.lst"));
        ASSERT_TRUE(writeBytes(list, "\"" + m_story.toUtf8() + "\" Three\r\n"));
        m_storyPath = m_story;
        m_files.listPath = list;
        m_settings = withGothicFont(m_settings);
        m_window = std::make_unique<ViewerWindow>(m_settings, m_storyPath, m_files, m_dir.path());
        m_window->moveTo({ 0, 0, 320 * 15.0, 200 * 15.0 });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        ASSERT_EQ(m_window->session().pagePosition(), Second);
    }

    // A key typed as the reader types it: into the widget that has the
    // keyboard, whichever that is.
    static void typeWhereTheKeyboardIs(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no widget has the keyboard";
        QTest::keyClick(focused, key);
    }

    void expectTheKeyboardOnThePage(const std::string& after)
    {
        // A window manager activates a window only when it gets to it; the
        // wait only guards against a window never activated.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get())) << after;
        EXPECT_EQ(QApplication::activeWindow(), m_window.get()) << after;
        EXPECT_EQ(QApplication::focusWidget(), &m_window->pageWidget()) << after;
    }

    QTemporaryDir m_dir;
    QString m_story;
    Settings m_settings;
    QString m_storyPath;
    ProgramFiles m_files;
    std::unique_ptr<ViewerWindow> m_window;
};

// Presses a button of the menu once it opens; a dialog the button opens is
// answered by inner.
void answerMenu(MenuRole role, std::function<void(QWidget&)> inner = {})
{
    whenModal([role, inner = std::move(inner)](QWidget& menu) {
        ASSERT_NE(qobject_cast<MenuDialog*>(&menu), nullptr);
        if (inner)
            whenModal(inner);
        click(button(menu, role));
        if (menu.isVisible())
            click(button(menu, MenuRole::Cancel));
    });
}

struct Choice final {
    const char* name;
    void (*choose)(QWidget& chooser);
};

const Choice Choices[] = {
    { "OK", [](QWidget& chooser) {
         clickRow(chooser, 0);
         click(button(chooser, ChooserRole::Ok));
     } },
    { "Enter", [](QWidget& chooser) {
         clickRow(chooser, 0);
         typeKey(chooser, Qt::Key_Return);
     } },
    { "double click", [](QWidget& chooser) { doubleClickRow(chooser, 0); } },
};

} // namespace

// The chooser and the menu close in one step; the first Space after it
// turns the page, every time.
TEST_F(FocusAfterDialogs, SpaceTurnsThePageRightAfterChoosingFromTheList)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Choice& choice = Choices[attempt % std::size(Choices)];
        const std::string what = choice.name + (" #" + std::to_string(attempt));
        answerMenu(MenuRole::ChooseFromList, choice.choose);
        typeWhereTheKeyboardIs(Qt::Key_Escape);
        EXPECT_EQ(m_window->session().pagePosition(), Second) << what;
        expectTheKeyboardOnThePage(what);
        typeWhereTheKeyboardIs(Qt::Key_Space);
        ASSERT_EQ(m_window->session().pagePosition(), Third) << what;
    }
}

TEST_F(FocusAfterDialogs, TheViewerTakesTheKeyboardBackAfterEveryDialog)
{
    struct Case final {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        { "menu cancelled", [] {
             answerMenu(MenuRole::Cancel);
             typeWhereTheKeyboardIs(Qt::Key_Escape);
         } },
        { "list editor closed, then the menu cancelled", [] {
             answerMenu(MenuRole::EditList, [](QWidget& editor) { click(button(editor, EditorRole::Close)); });
             typeWhereTheKeyboardIs(Qt::Key_Escape);
         } },
        { "chooser cancelled, then the menu cancelled", [] {
             answerMenu(MenuRole::ChooseFromList, [](QWidget& chooser) { click(button(chooser, ChooserRole::Cancel)); });
             typeWhereTheKeyboardIs(Qt::Key_Escape);
         } },
        { "missing story reported", [this] {
             ASSERT_TRUE(QFile::rename(m_story, m_story + QStringLiteral(".away")));
             whenModal([](QWidget& box) { answerMessageWithOk(box); });
             typeWhereTheKeyboardIs(Qt::Key_Space);
             ASSERT_TRUE(QFile::rename(m_story + QStringLiteral(".away"), m_story));
         } },
    };
    for (const Case& c : cases) {
        const qint64 before = m_window->session().pagePosition();
        c.open();
        expectTheKeyboardOnThePage(c.what);
        typeWhereTheKeyboardIs(Qt::Key_Space);
        EXPECT_NE(m_window->session().pagePosition(), before) << c.what;
    }
}

} // namespace tolve

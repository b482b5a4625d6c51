/*
 * Opens the story chooser on a list file, acts on it with clicks and keys, and checks which path
 * comes back. A test writes the list, hands runDialog or whenModal a callback that works on the
 * open window, and then compares the optional result: a path if an entry was chosen, nullopt if
 * not. The callback has to close the window, since the call that opened it returns only then. The
 * last group puts something unreadable in the list's place and expects a message before the
 * chooser.
 */
#include "StoryListDialogFixture.h"
#include "storylist/StoryChooserDialog.h"

#include <optional>

namespace tolve {

namespace {

using StoryChooserTest = StoryListDialogTest;

// Two entries share a name, so only the row tells them apart. The third line has no space, and the
// whole of it serves as both path and name.
constexpr char TwoEntries[] = "/s/a.tlv Same\r\n/s/b.tlv Same\r\n/s/no-space.tlv\r\n";

TEST_F(StoryChooserTest, OkIsDisabledUntilAnEntryIsSelected)
{
    writeList(TwoEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    const std::optional<QString> chosen = runDialog(dialog, [](QWidget& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("fmList"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("トルヴェファイルリスト"));
        EXPECT_EQ(shown(window),
            QStringList({ "Same=/s/a.tlv", "Same=/s/b.tlv", "/s/no-space.tlv=/s/no-space.tlv" }));
        QPushButton& ok = button(window, ChooserRole::Ok);
        EXPECT_FALSE(ok.isEnabled());
        EXPECT_EQ(window.focusWidget(), &button(window, ChooserRole::Cancel));
        clickRow(window, 2);
        EXPECT_TRUE(ok.isEnabled());
        QTest::mouseClick(&ok, Qt::LeftButton);
    });
    EXPECT_EQ(chosen, std::optional<QString>(QStringLiteral("/s/no-space.tlv")));
}

// Names may repeat: the row chosen, not its name, gives the path.
TEST_F(StoryChooserTest, OkGivesThePathOnTheSelectedRowWhenNamesRepeat)
{
    writeList(TwoEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    const std::optional<QString> chosen = runDialog(dialog, [](QWidget& window) {
        clickRow(window, 1);
        click(button(window, ChooserRole::Ok));
    });
    EXPECT_EQ(chosen, std::optional<QString>(QStringLiteral("/s/b.tlv")));
}

TEST_F(StoryChooserTest, EnterRightAfterOpeningCancelsAndEscDoesNothing)
{
    writeList(TwoEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    const std::optional<QString> chosen = runDialog(dialog, [](QWidget& window) {
        // Esc goes first, while the window is open, to show that it has no effect. Return then
        // presses "Cancel", which has the focus on opening.
        typeKey(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        typeKey(window, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(StoryChooserTest, ADoubleClickReturnsThePathOnItsRow)
{
    writeList(TwoEntries);
    whenModal([](QWidget& window) { doubleClickRow(window, 1); });
    EXPECT_EQ(StoryChooserDialog(m_owner, m_listPath, m_screen).run(), std::optional<QString>(QStringLiteral("/s/b.tlv")));
}

TEST_F(StoryChooserTest, CancelAndTheCloseBoxReturnNothing)
{
    writeList(TwoEntries);
    whenModal([](QWidget& window) {
        // A row is selected first, so the empty result comes from the way of leaving and not from
        // a missing selection.
        clickRow(window, 0);
        QTest::mouseClick(&button(window, ChooserRole::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(StoryChooserDialog(m_owner, m_listPath, m_screen).run(), std::nullopt);

    whenModal([](QWidget& window) {
        clickRow(window, 0);
        window.close();
    });
    EXPECT_EQ(StoryChooserDialog(m_owner, m_listPath, m_screen).run(), std::nullopt);
}

TEST_F(StoryChooserTest, NothingIsChosenBeforeTheChooserIsShown)
{
    writeList(TwoEntries);
    const StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(StoryChooserTest, AMissingListOffersNothingToChoose)
{
    // No list is written here, so the file does not exist; unlike an unreadable one, it brings up
    // no message before the chooser.
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    const std::optional<QString> chosen = runDialog(dialog, [](QWidget& window) {
        EXPECT_EQ(shown(window), QStringList());
        QTest::mouseClick(&button(window, ChooserRole::Ok), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
    EXPECT_EQ(chosen, std::nullopt);
}

class StoryChooserUnreadable : public StoryListDialogTest, public testing::WithParamInterface<UnreadableList> { };

TEST_P(StoryChooserUnreadable, SaysSoAndOffersNothingToChoose)
{
    GetParam().make(m_listPath);
    // Compared again at the end, to show that opening and closing the chooser left what stands at
    // the path as it was.
    const QString before = fileKindAndSize(m_listPath);
    QString message;
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    const std::optional<QString> chosen = runDialog(dialog, [&message](QWidget& box) {
        // The message box opens before the chooser, so the outer callback gets the box. The
        // callback for the chooser must be in place before the box is answered, because the
        // chooser follows as soon as it closes.
        whenModal([](QWidget& window) {
            ASSERT_EQ(window.objectName(), QStringLiteral("fmList"));
            EXPECT_EQ(shown(window), QStringList());
            EXPECT_FALSE(button(window, ChooserRole::Ok).isEnabled());
            window.close();
        });
        message = answerMessageWithOk(box);
    });
    EXPECT_TRUE(message.contains(QString::fromUtf16(GetParam().says))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(m_listPath))) << message.toStdString();
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(fileKindAndSize(m_listPath), before);
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryChooserUnreadable, testing::ValuesIn(UnreadableLists), unreadableListName);

} // namespace

} // namespace tolve

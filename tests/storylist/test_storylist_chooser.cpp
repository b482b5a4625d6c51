#include "StoryListDialogFixture.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryListDialogs.h"

#include <optional>

namespace tolve {

namespace {

using StoryChooserTest = StoryListDialogTest;

constexpr char TwoEntries[] = "/s/a.tlv Same\r\n/s/b.tlv Same\r\n/s/no-space.tlv\r\n";

TEST_F(StoryChooserTest, OkIsDisabledUntilAnEntryIsSelected)
{
    WriteList(TwoEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    RunModal(dialog, [](QWidget& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("fmList"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("トルヴェファイルリスト"));
        EXPECT_EQ(Shown(window),
            QStringList({ "Same=/s/a.tlv", "Same=/s/b.tlv", "/s/no-space.tlv=/s/no-space.tlv" }));
        QPushButton& ok = Button(window, ChooserRole::Ok);
        EXPECT_FALSE(ok.isEnabled());
        EXPECT_EQ(window.focusWidget(), &Button(window, ChooserRole::Cancel));
        ClickRow(window, 2);
        EXPECT_TRUE(ok.isEnabled());
        QTest::mouseClick(&ok, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.ChosenPath(), std::optional<QString>(QStringLiteral("/s/no-space.tlv")));
}

// Names may repeat: the row chosen, not its name, gives the path.
TEST_F(StoryChooserTest, OkGivesThePathOnTheSelectedRowWhenNamesRepeat)
{
    WriteList(TwoEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    RunModal(dialog, [](QWidget& window) {
        ClickRow(window, 1);
        Click(Button(window, ChooserRole::Ok));
    });
    EXPECT_EQ(dialog.ChosenPath(), std::optional<QString>(QStringLiteral("/s/b.tlv")));
}

TEST_F(StoryChooserTest, EnterRightAfterOpeningCancelsAndEscDoesNothing)
{
    WriteList(TwoEntries);
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    RunModal(dialog, [](QWidget& window) {
        TypeKey(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        TypeKey(window, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(dialog.ChosenPath(), std::nullopt);
}

TEST_F(StoryChooserTest, ADoubleClickReturnsThePathOnItsRow)
{
    WriteList(TwoEntries);
    WhenModal([](QWidget& window) { DoubleClickRow(window, 1); });
    EXPECT_EQ(ChooseStoryFromList(m_owner, m_listPath, m_screen), std::optional<QString>(QStringLiteral("/s/b.tlv")));
}

TEST_F(StoryChooserTest, CancelAndTheCloseBoxReturnNothing)
{
    WriteList(TwoEntries);
    WhenModal([](QWidget& window) {
        ClickRow(window, 0);
        QTest::mouseClick(&Button(window, ChooserRole::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(ChooseStoryFromList(m_owner, m_listPath, m_screen), std::nullopt);

    WhenModal([](QWidget& window) {
        ClickRow(window, 0);
        window.close();
    });
    EXPECT_EQ(ChooseStoryFromList(m_owner, m_listPath, m_screen), std::nullopt);
}

TEST_F(StoryChooserTest, NothingIsChosenBeforeTheChooserIsShown)
{
    WriteList(TwoEntries);
    const StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    EXPECT_EQ(dialog.ChosenPath(), std::nullopt);
}

TEST_F(StoryChooserTest, AMissingListOffersNothingToChoose)
{
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    RunModal(dialog, [](QWidget& window) {
        EXPECT_EQ(Shown(window), QStringList());
        QTest::mouseClick(&Button(window, ChooserRole::Ok), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
    EXPECT_EQ(dialog.ChosenPath(), std::nullopt);
}

class StoryChooserUnreadable : public StoryListDialogTest, public testing::WithParamInterface<UnreadableList> { };

TEST_P(StoryChooserUnreadable, SaysSoAndOffersNothingToChoose)
{
    GetParam().make(m_listPath);
    const QString before = FileKindAndSize(m_listPath);
    QString message;
    StoryChooserDialog dialog(m_owner, m_listPath, m_screen);
    RunModal(dialog, [&message](QWidget& box) {
        WhenModal([](QWidget& window) {
            ASSERT_EQ(window.objectName(), QStringLiteral("fmList"));
            EXPECT_EQ(Shown(window), QStringList());
            EXPECT_FALSE(Button(window, ChooserRole::Ok).isEnabled());
            window.close();
        });
        message = AnswerMessageWithOk(box);
    });
    EXPECT_TRUE(message.contains(QString::fromUtf16(GetParam().says))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(m_listPath))) << message.toStdString();
    EXPECT_EQ(dialog.ChosenPath(), std::nullopt);
    EXPECT_EQ(FileKindAndSize(m_listPath), before);
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryChooserUnreadable, testing::ValuesIn(UnreadableLists), UnreadableListName);

} // namespace

} // namespace tolve

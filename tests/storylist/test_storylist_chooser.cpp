#include "StoryListDialogFixture.h"
#include "storylist/FmList.h"
#include "storylist/StoryListEntry.h"

#include <optional>

namespace {

using StoryChooserTest = StoryListDialogTest;

constexpr char TwoEntries[] = "/s/a.tlv Same\r\n/s/b.tlv Same\r\n/s/no-space.tlv\r\n";

TEST_F(StoryChooserTest, OkIsDisabledUntilAnEntryIsSelected)
{
    WriteList(TwoEntries);
    FmList dialog(m_owner);
    RunModal(dialog, [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("トルヴェファイルリスト"));
        EXPECT_EQ(Shown(window),
            QStringList({ "Same=/s/a.tlv", "Same=/s/b.tlv", "/s/no-space.tlv=/s/no-space.tlv" }));
        QPushButton& ok = Button(window, "Command1", 0);
        EXPECT_FALSE(ok.isEnabled());
        EXPECT_EQ(window.focusWidget(), &Button(window, "Command1", 1));
        ClickRow(window, 2);
        EXPECT_TRUE(ok.isEnabled());
        QTest::mouseClick(&ok, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DialogResult(), 0);
    EXPECT_EQ(dialog.ChosenPath(), QStringLiteral("/s/no-space.tlv"));
}

TEST_F(StoryChooserTest, EnterRightAfterOpeningCancelsAndEscDoesNothing)
{
    WriteList(TwoEntries);
    FmList dialog(m_owner);
    RunModal(dialog, [](QWidget& window) {
        TypeKey(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        TypeKey(window, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(dialog.DialogResult(), 1);
}

TEST_F(StoryChooserTest, ADoubleClickReturnsThePathOnItsRow)
{
    WriteList(TwoEntries);
    WhenModal([](QWidget& window) { DoubleClickRow(window, 1); });
    EXPECT_EQ(ChooseStoryFromList(m_owner), std::optional<QString>(QStringLiteral("/s/b.tlv")));
}

TEST_F(StoryChooserTest, CancelAndTheCloseBoxReturnNothing)
{
    WriteList(TwoEntries);
    WhenModal([](QWidget& window) {
        ClickRow(window, 0);
        QTest::mouseClick(&Button(window, "Command1", 1), Qt::LeftButton);
    });
    EXPECT_EQ(ChooseStoryFromList(m_owner), std::nullopt);

    WhenModal([](QWidget& window) {
        ClickRow(window, 0);
        window.close();
    });
    EXPECT_EQ(ChooseStoryFromList(m_owner), std::nullopt);
}

TEST_F(StoryChooserTest, AMissingListOffersNothingToChoose)
{
    FmList dialog(m_owner);
    RunModal(dialog, [](QWidget& window) {
        EXPECT_EQ(List(window, "List1").count(), 0);
        QTest::mouseClick(&Button(window, "Command1", 0), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
    EXPECT_EQ(dialog.DialogResult(), 1);
}

class StoryChooserUnreadable : public StoryListDialogTest, public testing::WithParamInterface<UnreadableList> { };

TEST_P(StoryChooserUnreadable, SaysSoAndOffersNothingToChoose)
{
    const QString path = TheViewerState().ListPath;
    GetParam().make(path);
    const QString before = FileKindAndSize(path);
    QString message;
    FmList dialog(m_owner);
    RunModal(dialog, [&message](QWidget& box) {
        WhenModal([](QWidget& window) {
            ASSERT_EQ(window.objectName(), QStringLiteral("fmList"));
            EXPECT_EQ(List(window, "List1").count(), 0);
            EXPECT_FALSE(Button(window, "Command1", 0).isEnabled());
            window.close();
        });
        message = AnswerMessageWithOk(box);
    });
    EXPECT_TRUE(message.contains(QString::fromUtf16(GetParam().says))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_EQ(dialog.DialogResult(), 1);
    EXPECT_EQ(FileKindAndSize(path), before);
}

INSTANTIATE_TEST_SUITE_P(StoryList, StoryChooserUnreadable, testing::ValuesIn(UnreadableLists), UnreadableListName);

} // namespace

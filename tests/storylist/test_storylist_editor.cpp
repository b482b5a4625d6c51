#include "FileBytes.h"
#include "StoryListDialogFixture.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListDialogs.h"
#include "storylist/StoryListEditor.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace tolve {

namespace {

using ListEditorTest = StoryListDialogTest;

constexpr char ThreeEntries[] = "/s/a.tlv A\r\n/s/b.tlv B\r\n/s/c.tlv C\r\n";

const QStringList Abc { "A=/s/a.tlv", "B=/s/b.tlv", "C=/s/c.tlv" };

QLineEdit& Field(QWidget& dialog, EntryRole role)
{
    return Control<QLineEdit>(dialog, role);
}

// Answers the message box that the next step opens and returns its text.
void AnswerMessageBox(QMessageBox::StandardButton answer, QString& text)
{
    WhenModal([answer, &text](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
        text = box->text();
        Click(*box->button(answer));
    });
}

bool SelectionButtonsEnabled(QWidget& window)
{
    return Button(window, EditorRole::Edit).isEnabled() && Button(window, EditorRole::Delete).isEnabled()
        && Button(window, EditorRole::Up).isEnabled() && Button(window, EditorRole::Down).isEnabled();
}

bool SelectionButtonsDisabled(QWidget& window)
{
    return !Button(window, EditorRole::Edit).isEnabled() && !Button(window, EditorRole::Delete).isEnabled()
        && !Button(window, EditorRole::Up).isEnabled() && !Button(window, EditorRole::Down).isEnabled();
}

TEST_F(ListEditorTest, SelectingEnablesTheButtonsThatActOnTheSelection)
{
    WriteList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("トルヴェファイルリスト編集"));
        EXPECT_EQ(Shown(window), Abc);
        EXPECT_EQ(window.focusWidget(), &List(window));
        EXPECT_TRUE(SelectionButtonsDisabled(window));
        ClickRow(window, 1);
        EXPECT_TRUE(SelectionButtonsEnabled(window));
        // Neither Enter nor Esc closes the editor.
        TypeKey(window, Qt::Key_Return);
        TypeKey(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
}

std::vector<ControlRole> DefaultButtons(QWidget& window)
{
    return RolesWhere(window, [](const QWidget& widget) {
        const auto* button = qobject_cast<const QPushButton*>(&widget);
        return button && button->isDefault();
    });
}

TEST_F(ListEditorTest, NoButtonLooksLikeTheDefault)
{
    WriteList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        EXPECT_EQ(DefaultButtons(window), std::vector<ControlRole>());
        // Nor once the focus has been on a button and is back in the list.
        ClickRow(window, 1);
        Button(window, EditorRole::Add).setFocus(Qt::TabFocusReason);
        List(window).setFocus(Qt::BacktabFocusReason);
        EXPECT_EQ(DefaultButtons(window), std::vector<ControlRole>());
        TypeKey(window, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(Shown(window), Abc);

        // A button with the focus is still pressed by Enter.
        bool entryOpened = false;
        WhenModal([&entryOpened](QWidget& entry) {
            entryOpened = qobject_cast<StoryEntryDialog*>(&entry) != nullptr;
            entry.close();
        });
        Button(window, EditorRole::Add).setFocus(Qt::TabFocusReason);
        TypeKey(window, Qt::Key_Return);
        EXPECT_TRUE(entryOpened);
        window.close();
    });
}

struct MoveCase final {
    const char* testName;
    int row;
    EditorRole button;
    QStringList order;
    int selected;
};

class ListEditorMove : public StoryListDialogTest, public testing::WithParamInterface<MoveCase> { };

TEST_P(ListEditorMove, MovesTheSelectedEntryWithItsPath)
{
    WriteList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        const MoveCase& move = GetParam();
        ClickRow(window, move.row);
        Click(Button(window, move.button));
        EXPECT_EQ(Shown(window), move.order);
        EXPECT_EQ(SelectedRow(List(window)), move.selected);
        Click(Button(window, EditorRole::Close));
    });
    EXPECT_EQ(Saved(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorMove,
    testing::Values(MoveCase { "FirstUp", 0, EditorRole::Up, Abc, 0 }, MoveCase { "LastDown", 2, EditorRole::Down, Abc, 2 },
        MoveCase { "MiddleUp", 1, EditorRole::Up, { "B=/s/b.tlv", "A=/s/a.tlv", "C=/s/c.tlv" }, 0 },
        MoveCase { "MiddleDown", 1, EditorRole::Down, { "A=/s/a.tlv", "C=/s/c.tlv", "B=/s/b.tlv" }, 2 }),
    [](const testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.testName); });

TEST_F(ListEditorTest, DeleteAsksAndRemovesOnlyOnYes)
{
    WriteList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        QString question;
        ClickRow(window, 1);
        AnswerMessageBox(QMessageBox::No, question);
        Click(Button(window, EditorRole::Delete));
        EXPECT_EQ(question, QStringLiteral("B を削除します"));
        EXPECT_EQ(Shown(window), Abc);

        AnswerMessageBox(QMessageBox::Yes, question);
        Click(Button(window, EditorRole::Delete));
        EXPECT_EQ(Shown(window), QStringList({ "A=/s/a.tlv", "C=/s/c.tlv" }));
        EXPECT_EQ(SelectedRow(List(window)), -1);
        EXPECT_TRUE(SelectionButtonsDisabled(window));
        window.close();
    });
}

TEST_F(ListEditorTest, TheDeleteQuestionIsAYesNoQuestionWithYesFirst)
{
    WriteList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        ClickRow(window, 0);
        WhenModal([](QWidget& boxWindow) {
            auto& box = static_cast<QMessageBox&>(boxWindow);
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
            Click(*box.button(QMessageBox::No));
        });
        Click(Button(window, EditorRole::Delete));
        window.close();
    });
}

// The ways to leave the entry dialog, and whether they confirm it.
enum class Leave { Ok, Cancel, Esc, CloseBox };

void LeaveEntryDialog(QWidget& entry, Leave leave)
{
    switch (leave) {
    case Leave::Ok:
        Click(Button(entry, EntryRole::Ok));
        break;
    case Leave::Cancel:
        Click(Button(entry, EntryRole::Cancel));
        break;
    case Leave::Esc:
        TypeKey(entry, Qt::Key_Escape);
        break;
    case Leave::CloseBox:
        entry.close();
        break;
    }
}

class ListEditorEntry : public StoryListDialogTest, public testing::WithParamInterface<Leave> { };

TEST_P(ListEditorEntry, AddAppendsAndEditReplacesOnlyOnOk)
{
    WriteList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        const bool confirmed = GetParam() == Leave::Ok;
        ClickRow(window, 0);

        WhenModal([](QWidget& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("リスト登録"));
            EXPECT_EQ(entry.focusWidget(), &Field(entry, EntryRole::Name));
            EXPECT_EQ(Field(entry, EntryRole::Name).text(), QString());
            EXPECT_EQ(Field(entry, EntryRole::Path).text(), QString());
            QTest::keyClicks(&Field(entry, EntryRole::Name), QStringLiteral("New story"));
            Field(entry, EntryRole::Path).setText(QStringLiteral("/my stories/new.tlv"));
            LeaveEntryDialog(entry, GetParam());
        });
        Click(Button(window, EditorRole::Add));
        QStringList expected = Abc;
        if (confirmed)
            expected << QStringLiteral("New story=/my stories/new.tlv");
        EXPECT_EQ(Shown(window), expected);
        EXPECT_EQ(SelectedRow(List(window)), 0);

        ClickRow(window, 1);
        WhenModal([](QWidget& entry) {
            EXPECT_EQ(Field(entry, EntryRole::Name).text(), QStringLiteral("B"));
            EXPECT_EQ(Field(entry, EntryRole::Path).text(), QStringLiteral("/s/b.tlv"));
            Field(entry, EntryRole::Name).setText(QStringLiteral("Bee"));
            Field(entry, EntryRole::Path).setText(QStringLiteral("/s/bee.tlv"));
            LeaveEntryDialog(entry, GetParam());
        });
        Click(Button(window, EditorRole::Edit));
        if (confirmed)
            expected[1] = QStringLiteral("Bee=/s/bee.tlv");
        EXPECT_EQ(Shown(window), expected);
        EXPECT_EQ(SelectedRow(List(window)), 1);
        window.close();
    });
}

std::string LeaveName(const testing::TestParamInfo<Leave>& param)
{
    switch (param.param) {
    case Leave::Ok:
        return "Ok";
    case Leave::Cancel:
        return "Cancel";
    case Leave::Esc:
        return "Esc";
    case Leave::CloseBox:
        return "CloseBox";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorEntry,
    testing::Values(Leave::Ok, Leave::Cancel, Leave::Esc, Leave::CloseBox), LeaveName);

TEST_F(ListEditorTest, CloseSavesAndTheCloseBoxDiscards)
{
    WriteList(ThreeEntries);
    WhenModal([](QWidget& window) {
        ClickRow(window, 2);
        Click(Button(window, EditorRole::Up));
        window.close();
    });
    EditStoryList(m_owner, m_listPath, {}, m_screen);
    EXPECT_EQ(ReadList(), QByteArray(ThreeEntries));

    WhenModal([](QWidget& window) {
        ClickRow(window, 2);
        Click(Button(window, EditorRole::Up));
        Click(Button(window, EditorRole::Close));
    });
    EditStoryList(m_owner, m_listPath, {}, m_screen);
    EXPECT_EQ(ReadList(), QByteArray("/s/a.tlv A\r\n/s/c.tlv C\r\n/s/b.tlv B\r\n"));
}

TEST_F(ListEditorTest, ADoubleClickSavesAndClosesWithoutOpeningTheEntryDialog)
{
    WriteList(ThreeEntries);
    WhenModal([](QWidget& window) {
        ClickRow(window, 0);
        Click(Button(window, EditorRole::Down));
        DoubleClickRow(window, 2);
    });
    EditStoryList(m_owner, m_listPath, {}, m_screen);
    EXPECT_EQ(ReadList(), QByteArray("/s/b.tlv B\r\n/s/a.tlv A\r\n/s/c.tlv C\r\n"));
}

TEST_F(ListEditorTest, AnEmptyEntryInAMissingListIsSavedAsASingleSpace)
{
    WhenModal([](QWidget& window) {
        EXPECT_EQ(List(window).count(), 0);
        WhenModal([](QWidget& entry) { Click(Button(entry, EntryRole::Ok)); });
        Click(Button(window, EditorRole::Add));
        Click(Button(window, EditorRole::Close));
    });
    EditStoryList(m_owner, m_listPath, {}, m_screen);
    EXPECT_EQ(ReadList(), QByteArray(" \r\n"));
}

TEST_F(ListEditorTest, AFailedSaveSaysSoAndKeepsTheEditorOpenWithItsChanges)
{
    // A list under a regular file cannot be written until the file makes way
    // for a folder.
    const QString blocker = m_dir.filePath(QStringLiteral("file.txt"));
    ASSERT_TRUE(WriteBytes(blocker, {}));
    const QString listPath = blocker + QStringLiteral("/x.lst");

    StoryListEditor editor(m_owner, listPath, {}, m_screen);
    RunModal(editor, [&blocker](QWidget& window) {
        WhenModal([](QWidget& entry) {
            Field(entry, EntryRole::Name).setText(QStringLiteral("Kept"));
            Click(Button(entry, EntryRole::Ok));
        });
        Click(Button(window, EditorRole::Add));

        QString message;
        AnswerMessageBox(QMessageBox::Ok, message);
        Click(Button(window, EditorRole::Close));
        EXPECT_TRUE(message.contains(QStringLiteral("保存できませんでした")));
        EXPECT_TRUE(message.contains(QStringLiteral("file.txt/x.lst")));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(Shown(window), QStringList { QStringLiteral("Kept=") });

        // Once it can be written, the same list goes out.
        ASSERT_TRUE(QFile::remove(blocker));
        ASSERT_TRUE(QDir().mkdir(blocker));
        Click(Button(window, EditorRole::Close));
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(editor.Answer(), EditorAnswer::Saved);
    EXPECT_EQ(ReadListAt(listPath), QByteArray(" Kept\r\n"));
}

TEST_F(ListEditorTest, AListFileThatCannotBeReadIsReportedWhenTheEditorOpens)
{
    ASSERT_TRUE(QDir().mkdir(m_listPath));
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
        EXPECT_TRUE(box->text().contains(QStringLiteral("読み込めません")));
        WhenModal([](QWidget& editorWindow) {
            EXPECT_EQ(editorWindow.objectName(), QStringLiteral("fmListEdit"));
            editorWindow.close();
        });
        Click(*box->button(QMessageBox::Ok));
    });
}

class ListEditorUnreadable : public StoryListDialogTest, public testing::WithParamInterface<UnreadableList> { };

TEST_P(ListEditorUnreadable, SaysSoAndNeverWritesOverTheFile)
{
    const QString path = m_listPath;
    GetParam().make(path);
    const QString before = FileKindAndSize(path);
    const QString named = QDir::toNativeSeparators(path);
    QString opening;
    QStringList refusals;
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [&](QWidget& box) {
        WhenModal([&](QWidget& window) {
            ASSERT_EQ(window.objectName(), QStringLiteral("fmListEdit"));
            WhenModal([](QWidget& entry) {
                Field(entry, EntryRole::Name).setText(QStringLiteral("Kept"));
                Click(Button(entry, EntryRole::Ok));
            });
            Click(Button(window, EditorRole::Add));

            WhenModal([&refusals](QWidget& refusal) { refusals << AnswerMessageWithOk(refusal); });
            Click(Button(window, EditorRole::Close));
            EXPECT_TRUE(window.isVisible());
            WhenModal([&refusals](QWidget& refusal) { refusals << AnswerMessageWithOk(refusal); });
            DoubleClickRow(window, 0);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(Shown(window), QStringList { QStringLiteral("Kept=") });
            window.close();
        });
        opening = AnswerMessageWithOk(box);
    });
    EXPECT_TRUE(opening.contains(QString::fromUtf16(GetParam().says))) << opening.toStdString();
    EXPECT_TRUE(opening.contains(named)) << opening.toStdString();
    ASSERT_EQ(refusals.size(), 2);
    for (const QString& refusal : refusals) {
        EXPECT_TRUE(refusal.contains(QStringLiteral("上書きしません"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(named)) << refusal.toStdString();
    }
    EXPECT_EQ(editor.Answer(), EditorAnswer::Discarded);
    EXPECT_EQ(FileKindAndSize(path), before);
}

INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorUnreadable, testing::ValuesIn(UnreadableLists), UnreadableListName);

TEST_F(ListEditorTest, AVeryLongEntryConfirmedUnchangedIsSavedUnchanged)
{
    const QByteArray longPath = "/s/" + QByteArray(100'000, 'p') + ".tlv";
    const QByteArray longName = QByteArray(100'000, 'n');
    const QByteArray list = "/s/a.tlv A\r\n" + longPath + ' ' + longName + "\r\n";
    WriteList(list);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    RunModal(editor, [&](QWidget& window) {
        ClickRow(window, 1);
        WhenModal([&](QWidget& entry) {
            // Compared whole but reported by size: the texts are too long to print.
            EXPECT_EQ(Field(entry, EntryRole::Name).text().size(), longName.size());
            EXPECT_TRUE(Field(entry, EntryRole::Name).text() == QString::fromLatin1(longName));
            EXPECT_EQ(Field(entry, EntryRole::Path).text().size(), longPath.size());
            EXPECT_TRUE(Field(entry, EntryRole::Path).text() == QString::fromLatin1(longPath));
            Click(Button(entry, EntryRole::Ok));
        });
        Click(Button(window, EditorRole::Edit));
        Click(Button(window, EditorRole::Close));
    });
    EXPECT_EQ(ReadList().size(), list.size());
    EXPECT_TRUE(ReadList() == list);
}

TEST_F(ListEditorTest, TheEntryDialogsLabelsLeadToTheirFields)
{
    StoryEntryDialog entry(m_owner, {}, {}, m_screen);
    RunModal(entry, [](QWidget& window) {
        EXPECT_EQ(window.focusWidget(), &Field(window, EntryRole::Name));
        PressAccessKey(window, Qt::Key_F);
        EXPECT_EQ(window.focusWidget(), &Field(window, EntryRole::Path));
        PressAccessKey(window, Qt::Key_N);
        EXPECT_EQ(window.focusWidget(), &Field(window, EntryRole::Name));
        TypeKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(entry.ConfirmedEntry(), std::nullopt);
}

TEST_F(ListEditorTest, BrowsePutsTheChosenFileIntoTheFileField)
{
    const QString story = m_dir.filePath(QStringLiteral("story.tlv"));
    QFile file(story);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    StoryEntryDialog entry(m_owner, { QStringLiteral("Name"), QStringLiteral("old.tlv") }, m_dir.path(), m_screen);
    RunModal(entry, [story](QWidget& window) {
        WhenModal([](QWidget& dialog) { static_cast<QFileDialog&>(dialog).reject(); });
        Click(Button(window, EntryRole::Browse));
        EXPECT_EQ(Field(window, EntryRole::Path).text(), QStringLiteral("old.tlv"));

        WhenModal([story](QWidget& dialog) {
            auto& fileDialog = static_cast<QFileDialog&>(dialog);
            EXPECT_EQ(QDir(fileDialog.directory()).absolutePath(), QFileInfo(story).absolutePath());
            ConfirmFileName(fileDialog, QStringLiteral("story.tlv"));
            if (fileDialog.isVisible())
                fileDialog.reject();
        });
        Click(Button(window, EntryRole::Browse));
        EXPECT_EQ(Field(window, EntryRole::Path).text(), story);
        EXPECT_EQ(Field(window, EntryRole::Name).text(), QStringLiteral("Name"));
        Field(window, EntryRole::Name).setFocus();
        TypeKey(window, Qt::Key_Return);
    });
    EXPECT_EQ(entry.ConfirmedEntry(), std::optional<StoryEntry>({ QStringLiteral("Name"), story }));
}

} // namespace

} // namespace tolve

/*
 * Works the story list editor and its entry dialog through clicks, keys and nested modal
 * callbacks, then checks both the rows shown and the bytes in the list file. Changes stay in the
 * window until "Close" or a double click saves them; the window's close box drops them. Since a
 * modal window blocks the step that opens it, the callback for an entry dialog, question or
 * message is registered before that step. Later tests cover lists that cannot be written or read,
 * very long entries, and the entry dialog by itself.
 */
#include "FileBytes.h"
#include "StoryListDialogFixture.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListEditor.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace tolve {

namespace {

using ListEditorTest = StoryListDialogTest;

constexpr char ThreeEntries[] = "/s/a.tlv A\r\n/s/b.tlv B\r\n/s/c.tlv C\r\n";

// The rows of ThreeEntries in the form that shown() gives, name before path, whereas a line of the
// file has the path first.
const QStringList Abc { "A=/s/a.tlv", "B=/s/b.tlv", "C=/s/c.tlv" };

QLineEdit& field(QWidget& dialog, EntryRole role)
{
    return control<QLineEdit>(dialog, role);
}

// Answers the message box that the next step opens and returns its text.
void answerMessageBox(QMessageBox::StandardButton answer, QString& text)
{
    // This only registers the answer, so it has to come before the click that opens the box. text
    // is filled in later through the reference and must still exist then.
    whenModal([answer, &text](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
        text = box->text();
        click(*box->button(answer));
    });
}

// This and selectionButtonsDisabled are not opposites: with only some of the four buttons enabled
// both return false, so a test that expects either one catches a button left behind.
bool selectionButtonsEnabled(QWidget& window)
{
    return button(window, EditorRole::Edit).isEnabled() && button(window, EditorRole::Delete).isEnabled()
        && button(window, EditorRole::Up).isEnabled() && button(window, EditorRole::Down).isEnabled();
}

bool selectionButtonsDisabled(QWidget& window)
{
    return !button(window, EditorRole::Edit).isEnabled() && !button(window, EditorRole::Delete).isEnabled()
        && !button(window, EditorRole::Up).isEnabled() && !button(window, EditorRole::Down).isEnabled();
}

TEST_F(ListEditorTest, SelectingEnablesTheButtonsThatActOnTheSelection)
{
    writeList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("トルヴェファイルリスト編集"));
        EXPECT_EQ(shown(window), Abc);
        EXPECT_EQ(window.focusWidget(), &list(window));
        EXPECT_TRUE(selectionButtonsDisabled(window));
        clickRow(window, 1);
        EXPECT_TRUE(selectionButtonsEnabled(window));
        // Neither Enter nor Esc closes the editor.
        typeKey(window, Qt::Key_Return);
        typeKey(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        window.close();
    });
}

// Lists the roles of the push buttons that Qt currently treats as default, the ones Enter would
// press from elsewhere in the dialog. An empty result means that there is none.
std::vector<ControlRole> defaultButtons(QWidget& window)
{
    return rolesWhere(window, [](const QWidget& widget) {
        const auto* button = qobject_cast<const QPushButton*>(&widget);
        return button && button->isDefault();
    });
}

TEST_F(ListEditorTest, NoButtonLooksLikeTheDefault)
{
    writeList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        EXPECT_EQ(defaultButtons(window), std::vector<ControlRole>());
        // Nor once the focus has been on a button and is back in the list.
        clickRow(window, 1);
        // In Qt an auto-default button becomes the default when it gets the focus, and the mark
        // can move again when the focus leaves. The check is therefore repeated after a trip to
        // "Add" and back.
        button(window, EditorRole::Add).setFocus(Qt::TabFocusReason);
        list(window).setFocus(Qt::BacktabFocusReason);
        EXPECT_EQ(defaultButtons(window), std::vector<ControlRole>());
        // With the focus in the list, Enter would press a default button if there were one; the
        // window staying open with the same rows shows that nothing was pressed.
        typeKey(window, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(shown(window), Abc);

        // A button with the focus is still pressed by Enter.
        bool entryOpened = false;
        // The entry dialog has to be closed in here, because the key press below does not return
        // while it is open.
        whenModal([&entryOpened](QWidget& entry) {
            entryOpened = qobject_cast<StoryEntryDialog*>(&entry) != nullptr;
            entry.close();
        });
        button(window, EditorRole::Add).setFocus(Qt::TabFocusReason);
        typeKey(window, Qt::Key_Return);
        EXPECT_TRUE(entryOpened);
        window.close();
    });
}

// One press of a move button: the row clicked first, the button, and the rows and selection
// expected afterwards. The order is checked in the window and again in the saved file.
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
    writeList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        const MoveCase& move = GetParam();
        clickRow(window, move.row);
        click(button(window, move.button));
        EXPECT_EQ(shown(window), move.order);
        EXPECT_EQ(selectedRow(list(window)), move.selected);
        // Closing with the button saves the list, which the comparison with saved() after the
        // dialog relies on.
        click(button(window, EditorRole::Close));
    });
    EXPECT_EQ(saved(), GetParam().order);
}

// At either end the move changes nothing and the selection stays. In the middle the selection
// follows the entry: B in row 1 moved up gives B, A, C with row 0 selected, and moved down gives
// A, C, B with row 2 selected.
INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorMove,
    testing::Values(MoveCase { "FirstUp", 0, EditorRole::Up, Abc, 0 }, MoveCase { "LastDown", 2, EditorRole::Down, Abc, 2 },
        MoveCase { "MiddleUp", 1, EditorRole::Up, { "B=/s/b.tlv", "A=/s/a.tlv", "C=/s/c.tlv" }, 0 },
        MoveCase { "MiddleDown", 1, EditorRole::Down, { "A=/s/a.tlv", "C=/s/c.tlv", "B=/s/b.tlv" }, 2 }),
    [](const testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.testName); });

TEST_F(ListEditorTest, DeleteAsksAndRemovesOnlyOnYes)
{
    writeList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        QString question;
        clickRow(window, 1);
        // The first answer is No, so the row stays in place and selected, and the second click on
        // "Delete" needs no new selection.
        answerMessageBox(QMessageBox::No, question);
        click(button(window, EditorRole::Delete));
        EXPECT_EQ(question, QStringLiteral("B を削除します"));
        EXPECT_EQ(shown(window), Abc);

        answerMessageBox(QMessageBox::Yes, question);
        click(button(window, EditorRole::Delete));
        EXPECT_EQ(shown(window), QStringList({ "A=/s/a.tlv", "C=/s/c.tlv" }));
        // No neighbour takes over the selection after a deletion, so the four buttons are disabled
        // until a row is selected again.
        EXPECT_EQ(selectedRow(list(window)), -1);
        EXPECT_TRUE(selectionButtonsDisabled(window));
        window.close();
    });
}

TEST_F(ListEditorTest, TheDeleteQuestionIsAYesNoQuestionWithYesFirst)
{
    writeList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        clickRow(window, 0);
        whenModal([](QWidget& boxWindow) {
            auto& box = static_cast<QMessageBox&>(boxWindow);
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // Yes is the default button, so Enter in this box confirms the deletion.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
            click(*box.button(QMessageBox::No));
        });
        click(button(window, EditorRole::Delete));
        window.close();
    });
}

// The ways to leave the entry dialog, and whether they confirm it.
enum class Leave { Ok, Cancel, Esc, CloseBox };

// Each way goes through the control or key a user would use, so the test covers the dialog's own
// handling of it. Only Ok is expected to confirm.
void leaveEntryDialog(QWidget& entry, Leave leave)
{
    switch (leave) {
    case Leave::Ok:
        click(button(entry, EntryRole::Ok));
        break;
    case Leave::Cancel:
        click(button(entry, EntryRole::Cancel));
        break;
    case Leave::Esc:
        typeKey(entry, Qt::Key_Escape);
        break;
    case Leave::CloseBox:
        entry.close();
        break;
    }
}

class ListEditorEntry : public StoryListDialogTest, public testing::WithParamInterface<Leave> { };

TEST_P(ListEditorEntry, AddAppendsAndEditReplacesOnlyOnOk)
{
    writeList(ThreeEntries);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        const bool confirmed = GetParam() == Leave::Ok;
        // Row 0 is selected before adding, so that the check after "Add" can show that the new
        // entry does not take the selection.
        clickRow(window, 0);

        whenModal([](QWidget& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("リスト登録"));
            EXPECT_EQ(entry.focusWidget(), &field(entry, EntryRole::Name));
            EXPECT_EQ(field(entry, EntryRole::Name).text(), QString());
            EXPECT_EQ(field(entry, EntryRole::Path).text(), QString());
            QTest::keyClicks(&field(entry, EntryRole::Name), QStringLiteral("New story"));
            field(entry, EntryRole::Path).setText(QStringLiteral("/my stories/new.tlv"));
            leaveEntryDialog(entry, GetParam());
        });
        click(button(window, EditorRole::Add));
        // The expected rows start from the unchanged list and are altered only when the dialog was
        // confirmed, so the same checks serve all four ways of leaving.
        QStringList expected = Abc;
        if (confirmed)
            expected << QStringLiteral("New story=/my stories/new.tlv");
        EXPECT_EQ(shown(window), expected);
        EXPECT_EQ(selectedRow(list(window)), 0);

        clickRow(window, 1);
        whenModal([](QWidget& entry) {
            EXPECT_EQ(field(entry, EntryRole::Name).text(), QStringLiteral("B"));
            EXPECT_EQ(field(entry, EntryRole::Path).text(), QStringLiteral("/s/b.tlv"));
            field(entry, EntryRole::Name).setText(QStringLiteral("Bee"));
            field(entry, EntryRole::Path).setText(QStringLiteral("/s/bee.tlv"));
            leaveEntryDialog(entry, GetParam());
        });
        click(button(window, EditorRole::Edit));
        // expected carries over from the step before. After Ok twice the rows are A, Bee, C and
        // New story: the edit replaces row 1 in place and leaves the appended entry at the end.
        if (confirmed)
            expected[1] = QStringLiteral("Bee=/s/bee.tlv");
        EXPECT_EQ(shown(window), expected);
        EXPECT_EQ(selectedRow(list(window)), 1);
        window.close();
    });
}

std::string leaveName(const testing::TestParamInfo<Leave>& param)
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
    // No value of Leave gets here; the line gives the function a result on every path.
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorEntry,
    testing::Values(Leave::Ok, Leave::Cancel, Leave::Esc, Leave::CloseBox), leaveName);

TEST_F(ListEditorTest, CloseSavesAndTheCloseBoxDiscards)
{
    writeList(ThreeEntries);
    whenModal([](QWidget& window) {
        // Both runs make the same change, C moved above B, and differ only in how the window is
        // left. The first must leave the file byte for byte as it was.
        clickRow(window, 2);
        click(button(window, EditorRole::Up));
        window.close();
    });
    EXPECT_EQ(StoryListEditor(m_owner, m_listPath, {}, m_screen).run(), std::nullopt);
    EXPECT_EQ(readList(), QByteArray(ThreeEntries));

    whenModal([](QWidget& window) {
        clickRow(window, 2);
        click(button(window, EditorRole::Up));
        click(button(window, EditorRole::Close));
    });
    // A new editor reads the list again from the file, so this run starts from the original order
    // and not from the change just discarded.
    const std::optional<StoryList> saved = StoryListEditor(m_owner, m_listPath, {}, m_screen).run();
    ASSERT_TRUE(saved);
    QStringList paths;
    for (const StoryEntry& entry : *saved)
        paths << entry.path;
    // The inner parentheses keep the commas in the braces from being taken as separators between
    // macro arguments.
    EXPECT_EQ(paths, (QStringList { "/s/a.tlv", "/s/c.tlv", "/s/b.tlv" }));
    EXPECT_EQ(readList(), QByteArray("/s/a.tlv A\r\n/s/c.tlv C\r\n/s/b.tlv B\r\n"));
}

TEST_F(ListEditorTest, ADoubleClickSavesAndClosesWithoutOpeningTheEntryDialog)
{
    writeList(ThreeEntries);
    whenModal([](QWidget& window) {
        // Moving A down first gives the order B, A, C, so the file shows whether the double click
        // on the last row really saved.
        clickRow(window, 0);
        click(button(window, EditorRole::Down));
        doubleClickRow(window, 2);
    });
    StoryListEditor(m_owner, m_listPath, {}, m_screen).run();
    EXPECT_EQ(readList(), QByteArray("/s/b.tlv B\r\n/s/a.tlv A\r\n/s/c.tlv C\r\n"));
}

// A line is the path, a space, the name and a line end. With both texts empty only the space and
// the line end remain. The list file does not exist beforehand, so the save also has to create it.
TEST_F(ListEditorTest, AnEmptyEntryInAMissingListIsSavedAsASingleSpace)
{
    whenModal([](QWidget& window) {
        EXPECT_EQ(list(window).count(), 0);
        whenModal([](QWidget& entry) { click(button(entry, EntryRole::Ok)); });
        click(button(window, EditorRole::Add));
        click(button(window, EditorRole::Close));
    });
    StoryListEditor(m_owner, m_listPath, {}, m_screen).run();
    EXPECT_EQ(readList(), QByteArray(" \r\n"));
}

TEST_F(ListEditorTest, AFailedSaveSaysSoAndKeepsTheEditorOpenWithItsChanges)
{
    // A list under a regular file cannot be written until the file makes way
    // for a folder.
    const QString blocker = m_dir.filePath(QStringLiteral("file.txt"));
    ASSERT_TRUE(writeBytes(blocker, {}));
    // The path runs through file.txt as if it were a folder, so neither the list nor a temporary
    // beside it can be created.
    const QString listPath = blocker + QStringLiteral("/x.lst");

    StoryListEditor editor(m_owner, listPath, {}, m_screen);
    const std::optional<StoryList> saved = runDialog(editor, [&blocker](QWidget& window) {
        whenModal([](QWidget& entry) {
            field(entry, EntryRole::Name).setText(QStringLiteral("Kept"));
            click(button(entry, EntryRole::Ok));
        });
        click(button(window, EditorRole::Add));

        QString message;
        // Registered before the click, because the failed save opens its message while "Close" is
        // still being handled.
        answerMessageBox(QMessageBox::Ok, message);
        click(button(window, EditorRole::Close));
        EXPECT_TRUE(message.contains(QStringLiteral("保存できませんでした")));
        EXPECT_TRUE(message.contains(QStringLiteral("file.txt/x.lst")));
        EXPECT_TRUE(window.isVisible());
        // The entry has a name and no path, hence nothing after the equals sign. It must still be
        // there after the failed save, or the second attempt would write a different list.
        EXPECT_EQ(shown(window), QStringList { QStringLiteral("Kept=") });

        // Once it can be written, the same list goes out.
        ASSERT_TRUE(QFile::remove(blocker));
        // The folder takes the name of the removed file, which makes the unchanged listPath valid
        // for the second "Close".
        ASSERT_TRUE(QDir().mkdir(blocker));
        click(button(window, EditorRole::Close));
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(saved);
    // The empty path leaves the line beginning with the separating space.
    EXPECT_EQ(readListAt(listPath), QByteArray(" Kept\r\n"));
}

TEST_F(ListEditorTest, AListFileThatCannotBeReadIsReportedWhenTheEditorOpens)
{
    // A folder stands where the list file should be, so something exists at the path but cannot be
    // read as a file. A missing list is a different case and opens as an empty one.
    ASSERT_TRUE(QDir().mkdir(m_listPath));
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("TOLVE"));
        EXPECT_TRUE(box->text().contains(QStringLiteral("読み込めません")));
        // The editor opens once the message is answered, so its callback is registered before the
        // click on Ok.
        whenModal([](QWidget& editorWindow) {
            EXPECT_EQ(editorWindow.objectName(), QStringLiteral("fmListEdit"));
            editorWindow.close();
        });
        click(*box->button(QMessageBox::Ok));
    });
}

class ListEditorUnreadable : public StoryListDialogTest, public testing::WithParamInterface<UnreadableList> { };

// Three levels of windows are nested here: the message on opening, the editor behind it, and the
// entry dialog or refusal opened from the editor. Each callback is registered just before the step
// that opens its window.
TEST_P(ListEditorUnreadable, SaysSoAndNeverWritesOverTheFile)
{
    const QString path = m_listPath;
    GetParam().make(path);
    const QString before = fileKindAndSize(path);
    const QString named = QDir::toNativeSeparators(path);
    QString opening;
    QStringList refusals;
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    const std::optional<StoryList> saved = runDialog(editor, [&](QWidget& box) {
        whenModal([&](QWidget& window) {
            ASSERT_EQ(window.objectName(), QStringLiteral("fmListEdit"));
            // An entry is added so that there is a change to save and a row for the double click
            // below.
            whenModal([](QWidget& entry) {
                field(entry, EntryRole::Name).setText(QStringLiteral("Kept"));
                click(button(entry, EntryRole::Ok));
            });
            click(button(window, EditorRole::Add));

            whenModal([&refusals](QWidget& refusal) { refusals << answerMessageWithOk(refusal); });
            click(button(window, EditorRole::Close));
            EXPECT_TRUE(window.isVisible());
            // A double click saves as "Close" does, so it must be refused in the same way. Each
            // attempt needs its own callback, as each opens its own message.
            whenModal([&refusals](QWidget& refusal) { refusals << answerMessageWithOk(refusal); });
            doubleClickRow(window, 0);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(shown(window), QStringList { QStringLiteral("Kept=") });
            // The close box leaves without saving, the way out that remains when saving is
            // refused; this is why saved is empty below.
            window.close();
        });
        opening = answerMessageWithOk(box);
    });
    EXPECT_TRUE(opening.contains(QString::fromUtf16(GetParam().says))) << opening.toStdString();
    EXPECT_TRUE(opening.contains(named)) << opening.toStdString();
    // Exactly one refusal for each of the two attempts. Fewer would mean that a save was tried
    // without a word, or not tried at all.
    ASSERT_EQ(refusals.size(), 2);
    for (const QString& refusal : refusals) {
        EXPECT_TRUE(refusal.contains(QStringLiteral("上書きしません"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(named)) << refusal.toStdString();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(fileKindAndSize(path), before);
}

INSTANTIATE_TEST_SUITE_P(StoryList, ListEditorUnreadable, testing::ValuesIn(UnreadableLists), unreadableListName);

TEST_F(ListEditorTest, AVeryLongEntryConfirmedUnchangedIsSavedUnchanged)
{
    // A QLineEdit holds 32767 characters unless told otherwise. At 100,000 each, both texts would
    // be cut at that default, and confirming the dialog would then save a shortened entry.
    const QByteArray longPath = "/s/" + QByteArray(100'000, 'p') + ".tlv";
    const QByteArray longName = QByteArray(100'000, 'n');
    const QByteArray list = "/s/a.tlv A\r\n" + longPath + ' ' + longName + "\r\n";
    writeList(list);
    StoryListEditor editor(m_owner, m_listPath, {}, m_screen);
    runModal(editor, [&](QWidget& window) {
        clickRow(window, 1);
        whenModal([&](QWidget& entry) {
            // Compared whole but reported by size: the texts are too long to print.
            EXPECT_EQ(field(entry, EntryRole::Name).text().size(), longName.size());
            EXPECT_TRUE(field(entry, EntryRole::Name).text() == QString::fromLatin1(longName));
            EXPECT_EQ(field(entry, EntryRole::Path).text().size(), longPath.size());
            EXPECT_TRUE(field(entry, EntryRole::Path).text() == QString::fromLatin1(longPath));
            click(button(entry, EntryRole::Ok));
        });
        click(button(window, EditorRole::Edit));
        click(button(window, EditorRole::Close));
    });
    // The size is compared first because it can be printed; the whole comparison after it reports
    // only true or false.
    EXPECT_EQ(readList().size(), list.size());
    EXPECT_TRUE(readList() == list);
}

TEST_F(ListEditorTest, TheEntryDialogsLabelsLeadToTheirFields)
{
    StoryEntryDialog entry(m_owner, {}, {}, m_screen);
    const std::optional<StoryEntry> confirmed = runDialog(entry, [](QWidget& window) {
        EXPECT_EQ(window.focusWidget(), &field(window, EntryRole::Name));
        // The dialog opens with the focus on the name, so the key for the path is tried first; the
        // key for the name then has a move to make as well.
        pressAccessKey(window, Qt::Key_F);
        EXPECT_EQ(window.focusWidget(), &field(window, EntryRole::Path));
        pressAccessKey(window, Qt::Key_N);
        EXPECT_EQ(window.focusWidget(), &field(window, EntryRole::Name));
        typeKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(confirmed, std::nullopt);
}

TEST_F(ListEditorTest, BrowsePutsTheChosenFileIntoTheFileField)
{
    const QString story = m_dir.filePath(QStringLiteral("story.tlv"));
    // The file has to exist so that the file dialog can accept it; its content does not matter and
    // stays empty.
    QFile file(story);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    StoryEntryDialog entry(m_owner, { QStringLiteral("Name"), QStringLiteral("old.tlv") }, m_dir.path(), m_screen);
    const std::optional<StoryEntry> confirmed = runDialog(entry, [story](QWidget& window) {
        // The first visit is cancelled, to show that the field keeps its old text. Only the second
        // one chooses a file.
        whenModal([](QWidget& dialog) { static_cast<QFileDialog&>(dialog).reject(); });
        click(button(window, EntryRole::Browse));
        EXPECT_EQ(field(window, EntryRole::Path).text(), QStringLiteral("old.tlv"));

        whenModal([story](QWidget& dialog) {
            auto& fileDialog = static_cast<QFileDialog&>(dialog);
            // The dialog opens in the folder handed to StoryEntryDialog, so the bare name typed
            // next leads to the full path of story.
            EXPECT_EQ(QDir(fileDialog.directory()).absolutePath(), QFileInfo(story).absolutePath());
            confirmFileName(fileDialog, QStringLiteral("story.tlv"));
            // If the name was not accepted, the dialog is rejected here so that the test goes on
            // and fails at the check of the path below instead of hanging.
            if (fileDialog.isVisible())
                fileDialog.reject();
        });
        click(button(window, EntryRole::Browse));
        EXPECT_EQ(field(window, EntryRole::Path).text(), story);
        EXPECT_EQ(field(window, EntryRole::Name).text(), QStringLiteral("Name"));
        // Enter is pressed from a text field, where it confirms the entry dialog; from "Browse" it
        // could press that button instead.
        field(window, EntryRole::Name).setFocus();
        typeKey(window, Qt::Key_Return);
    });
    EXPECT_EQ(confirmed, std::optional<StoryEntry>({ QStringLiteral("Name"), story }));
}

} // namespace

} // namespace tolve

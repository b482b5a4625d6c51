/*
 * Edits a working copy of the story list and writes it to the file only on closing. The
 * constructor notes the file's state, loads the list and wires the buttons; each edit changes
 * m_stories first and then refills the list box through showList(), so rows and indexes keep
 * matching. pressClose() compares the file with the noted state and either refuses, asks, leaves
 * or goes on to saveAndClose(), the one place here that accepts the dialog.
 */
#include "storylist/StoryListEditor.h"

#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListFile.h"
#include "storylist/StoryListMessages.h"
#include "storylist/StoryListView.h"
#include "ui/MessageBox.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace tolve {

FormTable listEditorForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmListEdit"), QStringLiteral("トルヴェファイルリスト編集"), { 0, 0, 4905, 4200 },
        {
            makeControl(EditorRole::Names, ListWidget, QStringLiteral("List1"), {}, { 120, 240, 4575, 2580 }, 0),
            makeControl(EditorRole::Up, PushButton, QStringLiteral("Command5"), QStringLiteral("上へ(&W)"), { 480, 3120, 975, 375 }, 6)
                .indexed(0),
            makeControl(EditorRole::Down, PushButton, QStringLiteral("Command5"), QStringLiteral("下へ(&X)"), { 480, 3600, 975, 375 }, 7)
                .indexed(1),
            makeControl(EditorRole::Edit, PushButton, QStringLiteral("Command2"), QStringLiteral("編集(&E)..."), { 1920, 3120, 975, 375 }, 1),
            makeControl(EditorRole::Delete, PushButton, QStringLiteral("Command3"), QStringLiteral("削除(&D)"), { 1920, 3600, 975, 375 }, 4),
            makeControl(EditorRole::Add, PushButton, QStringLiteral("Command4"), QStringLiteral("追加(&A)..."), { 3360, 3120, 975, 375 }, 5),
            makeControl(EditorRole::Close, PushButton, QStringLiteral("Command1"), QStringLiteral("閉じる(&C)"), { 3360, 3600, 975, 375 }, 2)
                .indexed(1),
        } };
}

StoryListEditor::StoryListEditor(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen)
    : FormDialog(owner, listEditorForm(), screen)
    , m_listPath(listPath)
    , m_dataDir(dataDir)
{
    m_read = snapshotListFile(m_listPath);
    const StoryListLoad load = loadStoryList(m_listPath);
    m_stories = load.list;
    m_fileRead = load.readable;
    // The selection handler is not connected yet, so it is this call that gives the four selection
    // buttons their first state.
    showList(-1);
    selectRowOnFirstMove(m_names);
    reportUnreadStoryListWhenShown(*this, load, m_listPath);

    connect(&m_names, &QListWidget::itemSelectionChanged, this, [this] { updateSelectionButtons(); });
    connect(&m_names, &QListWidget::itemDoubleClicked, this, [this] { pressClose(); });
    onClick(m_up, [this] { moveSelected(&StoryList::moveUp); });
    onClick(m_down, [this] { moveSelected(&StoryList::moveDown); });
    onClick(m_edit, [this] { editSelected(); });
    onClick(m_delete, [this] { deleteSelected(); });
    onClick(m_add, [this] { add(); });
    onClick(m_close, [this] { pressClose(); });
}

std::optional<StoryList> StoryListEditor::run()
{
    exec();
    if (result() != QDialog::Accepted)
        return std::nullopt;
    // m_stories is what was written, since the dialog is accepted only after a successful save.
    return m_stories;
}

void StoryListEditor::showList(int selected)
{
    showStoryNames(m_names, m_stories, selected);
    updateSelectionButtons();
}

// "編集(&E)...", "削除(&D)", "上へ(&W)" and "下へ(&X)" act on the selected entry
// and are enabled only while there is one.
void StoryListEditor::updateSelectionButtons()
{
    const bool selected = selectedRow(m_names) >= 0;
    for (QPushButton* button : { &m_edit, &m_delete, &m_up, &m_down })
        button->setEnabled(selected);
}

// At either end of the list the step returns the same index and nothing is redrawn: row 0 moved up
// stays 0. Row 2 moved up gives 1, and showList(1) keeps the moved entry selected, so that
// pressing the button again moves it further.
void StoryListEditor::moveSelected(qsizetype (StoryList::*step)(qsizetype))
{
    const int row = selectedRow(m_names);
    if (row < 0)
        return;
    if (const qsizetype moved = (m_stories.*step)(row); moved != row)
        showList(int(moved));
}

void StoryListEditor::editSelected()
{
    const int row = selectedRow(m_names);
    if (!m_stories.contains(row))
        return;
    // The entry dialog lives only for this statement; what remains is its result, which is empty
    // after Cancel and then leaves the list untouched.
    const std::optional<StoryEntry> edited = StoryEntryDialog(*this, m_stories.at(row), m_dataDir, metrics()).run();
    if (!edited)
        return;
    m_stories.replace(row, *edited);
    showList(row);
}

void StoryListEditor::deleteSelected()
{
    const int row = selectedRow(m_names);
    if (!m_stories.contains(row))
        return;
    const QString question = m_stories.at(row).name + QStringLiteral(" を削除します");
    if (showMessageBox(this, question, { MessageButtons::YesNo, MessageIcon::Question }, programTitle())
        != MessageAnswer::Yes)
        return;
    // The selection is read again once the question is answered, and this row is the one removed;
    // if none is selected by then, nothing is.
    const int still = selectedRow(m_names);
    if (still < 0)
        return;
    m_stories.remove(still);
    showList(-1);
}

void StoryListEditor::add()
{
    const std::optional<StoryEntry> added = StoryEntryDialog(*this, {}, m_dataDir, metrics()).run();
    if (!added)
        return;
    m_stories.append(*added);
    // The new entry goes to the end, so the indexes of the others stay valid and the selection
    // remains where it was instead of jumping to the new entry.
    showList(selectedRow(m_names));
}

// Say the file was A when read and is B now: the first press asks and notes B with the answer.
// After a no, the next press leaves unsaved if the file is still B, but asks again if it has
// become C. After a yes whose save failed, the next press with B still there saves without asking.
// If the file is back to A, earlier answers are not looked at and the list is saved.
void StoryListEditor::pressClose()
{
    // What the file holds was never shown, so writing the list would lose
    // it; the close box still leaves without saving.
    if (!m_fileRead) {
        reportListNotOverwritten(*this, m_listPath);
        return;
    }
    // Another viewer's editor or a hand edit may have written the file
    // while this one was open; writing it whole would drop that silently.
    if (const ListFileSnapshot now = snapshotListFile(m_listPath); now != m_read) {
        // m_answeredFor is empty until the first question, and an empty optional equals no
        // snapshot, so the first change found is always asked about.
        if (m_answeredFor != now) {
            m_answeredFor = now;
            m_overwrite = askToOverwriteChangedList(*this, m_listPath);
            if (!m_overwrite)
                return;
        } else if (!m_overwrite) {
            reject();
            return;
        }
    }
    saveAndClose();
}

// Accepts only once the file is written, because run() hands out the list on acceptance. After a
// failure the noted states stay as they were, so the next press goes through the checks in
// pressClose() again.
void StoryListEditor::saveAndClose()
{
    if (const SaveResult saved = saveStoryList(m_listPath, m_stories); !saved) {
        // Nothing the user did is lost: the editor stays open with its list.
        showMessageBox(this,
            QStringLiteral("リストファイルを保存できませんでした。\n%1\n%2")
                .arg(QDir::toNativeSeparators(m_listPath), saveFailureText(saved.failure)),
            { .icon = MessageIcon::Exclamation }, programTitle());
        return;
    }
    accept();
}

} // namespace tolve

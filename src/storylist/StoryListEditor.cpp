#include "storylist/StoryListEditor.h"

#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListFile.h"
#include "storylist/StoryListMessages.h"
#include "storylist/StoryListView.h"
#include "ui/MessageBox.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace tolve {

FormTable ListEditorForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmListEdit"), QStringLiteral("トルヴェファイルリスト編集"), { 0, 0, 4905, 4200 },
        {
            MakeControl(EditorRole::Names, ListWidget, QStringLiteral("List1"), {}, { 120, 240, 4575, 2580 }, 0),
            MakeControl(EditorRole::Up, PushButton, QStringLiteral("Command5"), QStringLiteral("上へ(&W)"), { 480, 3120, 975, 375 }, 6)
                .Indexed(0),
            MakeControl(EditorRole::Down, PushButton, QStringLiteral("Command5"), QStringLiteral("下へ(&X)"), { 480, 3600, 975, 375 }, 7)
                .Indexed(1),
            MakeControl(EditorRole::Edit, PushButton, QStringLiteral("Command2"), QStringLiteral("編集(&E)..."), { 1920, 3120, 975, 375 }, 1),
            MakeControl(EditorRole::Delete, PushButton, QStringLiteral("Command3"), QStringLiteral("削除(&D)"), { 1920, 3600, 975, 375 }, 4),
            MakeControl(EditorRole::Add, PushButton, QStringLiteral("Command4"), QStringLiteral("追加(&A)..."), { 3360, 3120, 975, 375 }, 5),
            MakeControl(EditorRole::Close, PushButton, QStringLiteral("Command1"), QStringLiteral("閉じる(&C)"), { 3360, 3600, 975, 375 }, 2)
                .Indexed(1),
        } };
}

StoryListEditor::StoryListEditor(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen)
    : FormDialog(&owner, ListEditorForm(), screen)
    , m_listPath(listPath)
    , m_dataDir(dataDir)
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    m_read = SnapshotListFile(m_listPath);
    const StoryListLoad load = LoadStoryList(m_listPath);
    m_stories = load.List;
    m_fileRead = load.Readable;
    ShowList(-1);
    SelectRowOnFirstMove(m_names);
    ReportUnreadStoryListWhenShown(*this, load, m_listPath);

    connect(&m_names, &QListWidget::itemSelectionChanged, this, [this] { UpdateSelectionButtons(); });
    connect(&m_names, &QListWidget::itemDoubleClicked, this, [this] { PressClose(); });
    OnClick(m_up, [this] { MoveSelected(&StoryList::MoveUp); });
    OnClick(m_down, [this] { MoveSelected(&StoryList::MoveDown); });
    OnClick(m_edit, [this] { EditSelected(); });
    OnClick(m_delete, [this] { DeleteSelected(); });
    OnClick(m_add, [this] { Add(); });
    OnClick(m_close, [this] { PressClose(); });
}

EditorAnswer StoryListEditor::Answer() const
{
    return result() == QDialog::Accepted ? EditorAnswer::Saved : EditorAnswer::Discarded;
}

void StoryListEditor::ShowList(int selected)
{
    ShowStoryNames(m_names, m_stories, selected);
    UpdateSelectionButtons();
}

// "編集(&E)...", "削除(&D)", "上へ(&W)" and "下へ(&X)" act on the selected entry
// and are enabled only while there is one.
void StoryListEditor::UpdateSelectionButtons()
{
    const bool selected = SelectedRow(m_names) >= 0;
    for (QPushButton* button : { &m_edit, &m_delete, &m_up, &m_down })
        button->setEnabled(selected);
}

void StoryListEditor::MoveSelected(qsizetype (StoryList::*step)(qsizetype))
{
    const int row = SelectedRow(m_names);
    if (row < 0)
        return;
    if (const qsizetype moved = (m_stories.*step)(row); moved != row)
        ShowList(int(moved));
}

void StoryListEditor::EditSelected()
{
    const int row = SelectedRow(m_names);
    if (!m_stories.Contains(row))
        return;
    StoryEntryDialog entry(*this, m_stories.At(row), m_dataDir, Metrics());
    entry.exec();
    const std::optional<StoryEntry> edited = entry.ConfirmedEntry();
    if (!edited)
        return;
    m_stories.Replace(row, edited->Name, edited->Path);
    ShowList(row);
}

void StoryListEditor::DeleteSelected()
{
    const int row = SelectedRow(m_names);
    if (!m_stories.Contains(row))
        return;
    const QString question = m_stories.Names[row] + QStringLiteral(" を削除します");
    if (ShowMessageBox(this, question, { MessageButtons::YesNo, MessageIcon::Question }, ProgramTitle())
        != MessageAnswer::Yes)
        return;
    const int still = SelectedRow(m_names);
    if (still < 0)
        return;
    m_stories.Remove(still);
    ShowList(-1);
}

void StoryListEditor::Add()
{
    StoryEntryDialog entry(*this, {}, m_dataDir, Metrics());
    entry.exec();
    const std::optional<StoryEntry> added = entry.ConfirmedEntry();
    if (!added)
        return;
    m_stories.Append(added->Name, added->Path);
    ShowList(SelectedRow(m_names));
}

void StoryListEditor::PressClose()
{
    // What the file holds was never shown, so writing the list would lose
    // it; the close box still leaves without saving.
    if (!m_fileRead) {
        ReportListNotOverwritten(*this, m_listPath);
        return;
    }
    // Another viewer's editor or a hand edit may have written the file
    // while this one was open; writing it whole would drop that silently.
    if (const ListFileSnapshot now = SnapshotListFile(m_listPath); now != m_read) {
        if (m_answeredFor != now) {
            m_answeredFor = now;
            m_overwrite = AskToOverwriteChangedList(*this, m_listPath);
            if (!m_overwrite)
                return;
        } else if (!m_overwrite) {
            reject();
            return;
        }
    }
    SaveAndClose();
}

void StoryListEditor::SaveAndClose()
{
    if (const SaveResult saved = SaveStoryList(m_listPath, m_stories); !saved) {
        // Nothing the user did is lost: the editor stays open with its list.
        ShowMessageBox(this,
            QStringLiteral("リストファイルを保存できませんでした。\n%1\n%2")
                .arg(QDir::toNativeSeparators(m_listPath), SaveFailureText(saved.failure)),
            { .icon = MessageIcon::Exclamation }, ProgramTitle());
        return;
    }
    accept();
}

} // namespace tolve

#include "storylist/FmListEdit.h"

#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "base/ViewerState.h"
#include "ui/MessageBox.h"
#include "storylist/FmListReg.h"
#include "storylist/StoryListFile.h"
#include "storylist/StoryListMessages.h"
#include "storylist/StoryListWidgets.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int Up = 0;

struct ButtonName final {
    const char16_t* name;
    int index;
};

// "編集(&E)...", "削除(&D)", "上へ(&W)" and "下へ(&X)": they act on the selected
// entry and are enabled only while there is one.
constexpr ButtonName SelectionButtons[] = {
    { u"Command2", -1 },
    { u"Command3", -1 },
    { u"Command5", 0 },
    { u"Command5", 1 },
};

} // namespace

FormTable ListEditorForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmListEdit"), QStringLiteral("トルヴェファイルリスト編集"), { 0, 0, 4905, 4200 },
        {
            MakeControl(ListBox, QStringLiteral("List1"), {}, { 120, 240, 4575, 2580 }, 0),
            MakeControl(ListBox, QStringLiteral("List2"), {}, { 0, 2880, 375, 240 }, 3).With(ControlFlag::Hidden),
            MakeControl(Button, QStringLiteral("Command5"), QStringLiteral("上へ(&W)"), { 480, 3120, 975, 375 }, 6)
                .Indexed(0),
            MakeControl(Button, QStringLiteral("Command5"), QStringLiteral("下へ(&X)"), { 480, 3600, 975, 375 }, 7)
                .Indexed(1),
            MakeControl(Button, QStringLiteral("Command2"), QStringLiteral("編集(&E)..."), { 1920, 3120, 975, 375 }, 1),
            MakeControl(Button, QStringLiteral("Command3"), QStringLiteral("削除(&D)"), { 1920, 3600, 975, 375 }, 4),
            MakeControl(Button, QStringLiteral("Command4"), QStringLiteral("追加(&A)..."), { 3360, 3120, 975, 375 }, 5),
            MakeControl(Button, QStringLiteral("Command1"), QStringLiteral("閉じる(&C)"), { 3360, 3600, 975, 375 }, 2)
                .Indexed(1),
        } };
}

FmListEdit::FmListEdit(QWidget& owner)
    : FormDialog(&owner, ListEditorForm(), CloseGives::DialogCancel)
    , m_names(*Control<QListWidget>(QStringLiteral("List1")))
    , m_paths(*Control<QListWidget>(QStringLiteral("List2")))
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    const StoryListLoad load = LoadStoryList(TheViewerState());
    ShowList(load.List, -1);
    m_fileRead = load.Readable;
    ReportUnreadStoryListWhenShown(*this, load);

    connect(&m_names, &QListWidget::itemSelectionChanged, this, [this] { UpdateSelectionButtons(); });
    connect(&m_names, &QListWidget::itemDoubleClicked, this, [this] { PressClose(); });
    OnGroupClick(QStringLiteral("Command5"), [this](int index) { Move(index); });
    OnClick(QStringLiteral("Command2"), [this] { Edit(); });
    OnClick(QStringLiteral("Command3"), [this] { Delete(); });
    OnClick(QStringLiteral("Command4"), [this] { Add(); });
    OnClick(QStringLiteral("Command1"), 1, [this] { PressClose(); });
}

StoryList FmListEdit::ListedStories() const
{
    return ShownStoryList(m_names, m_paths);
}

void FmListEdit::ShowList(const StoryList& list, int selected)
{
    ShowStoryList(m_names, m_paths, list, selected);
    UpdateSelectionButtons();
}

void FmListEdit::UpdateSelectionButtons()
{
    const bool selected = SelectedRow(m_names) >= 0;
    for (const ButtonName& button : SelectionButtons)
        Control<QPushButton>(QString::fromUtf16(button.name), button.index)->setEnabled(selected);
}

void FmListEdit::Move(int direction)
{
    const int row = SelectedRow(m_names);
    if (row < 0)
        return;
    StoryList list = ListedStories();
    const qsizetype moved = direction == Up ? list.MoveUp(row) : list.MoveDown(row);
    if (moved != row)
        ShowList(list, int(moved));
}

void FmListEdit::Edit()
{
    const int row = SelectedRow(m_names);
    if (row < 0)
        return;
    StoryList list = ListedStories();
    FmListReg entry(*this);
    entry.SetFields(list.Names[row], list.Paths[row]);
    entry.ShowModal();
    if (entry.DialogResult() != 0)
        return;
    list.Replace(row, entry.Name(), entry.Path());
    ShowList(list, row);
}

void FmListEdit::Delete()
{
    const int row = SelectedRow(m_names);
    if (row < 0)
        return;
    const QString question = m_names.item(row)->text() + QStringLiteral(" を削除します");
    if (ShowMessageBox(this, question, { MessageButtons::YesNo, MessageIcon::Question }, ProgramTitle())
        != MessageAnswer::Yes)
        return;
    const int still = SelectedRow(m_names);
    if (still < 0)
        return;
    StoryList list = ListedStories();
    list.Remove(still);
    ShowList(list, -1);
}

void FmListEdit::Add()
{
    FmListReg entry(*this);
    entry.SetFields({}, {});
    entry.ShowModal();
    if (entry.DialogResult() != 0)
        return;
    StoryList list = ListedStories();
    list.Append(entry.Name(), entry.Path());
    ShowList(list, SelectedRow(m_names));
}

void FmListEdit::PressClose()
{
    // What the file holds was never shown, so writing the lists would lose
    // it; the close box still leaves without saving.
    if (!m_fileRead) {
        ReportListNotOverwritten(*this);
        return;
    }
    SaveAndClose();
}

void FmListEdit::SaveAndClose()
{
    if (const SaveResult saved = SaveStoryList(TheViewerState(), ListedStories()); !saved) {
        // Nothing the user did is lost: the editor stays open with its lists.
        ShowMessageBox(this,
            QStringLiteral("リストファイルを保存できませんでした。\n%1\n%2")
                .arg(QDir::toNativeSeparators(TheViewerState().ListPath), SaveFailureText(saved.failure)),
            { .icon = MessageIcon::Exclamation }, ProgramTitle());
        return;
    }
    hide();
}

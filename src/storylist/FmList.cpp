#include "storylist/FmList.h"

#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "base/ViewerState.h"
#include "storylist/StoryListFile.h"
#include "storylist/StoryListMessages.h"
#include "storylist/StoryListWidgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FormTable StoryChooserForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmList"), QStringLiteral("トルヴェファイルリスト"), { 0, 0, 4920, 3705 },
        {
            MakeControl(ListBox, QStringLiteral("List1"), {}, { 120, 240, 4575, 2580 }, 3),
            MakeControl(Button, QStringLiteral("Command1"), QStringLiteral("OK"), { 2640, 3120, 975, 375 }, 2)
                .Indexed(0)
                .With(ControlFlag::Default),
            MakeControl(Button, QStringLiteral("Command1"), QStringLiteral("ｷｬﾝｾﾙ"), { 3720, 3120, 975, 375 }, 1)
                .Indexed(1),
            MakeControl(ListBox, QStringLiteral("List2"), {}, { 0, 3120, 375, 240 }, 0).With(ControlFlag::Hidden),
            MakeControl(Label, QStringLiteral("Label1"), QStringLiteral("communication"), { 600, 3120, 1815, 255 }, 4)
                .With(ControlFlag::Hidden),
        } };
}

FmList::FmList(QWidget& owner)
    : FormDialog(&owner, StoryChooserForm(), CloseGives::DialogCancel)
    , m_names(*Control<QListWidget>(QStringLiteral("List1")))
    , m_paths(*Control<QListWidget>(QStringLiteral("List2")))
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    QPushButton* ok = Control<QPushButton>(QStringLiteral("Command1"), 0);
    ok->setEnabled(false);
    const StoryListLoad load = LoadStoryList(TheViewerState());
    ShowStoryList(m_names, m_paths, load.List);
    ReportUnreadStoryListWhenShown(*this, load);

    connect(&m_names, &QListWidget::itemSelectionChanged, ok, [ok] { ok->setEnabled(true); });
    connect(&m_names, &QListWidget::itemDoubleClicked, this, [this] { PressButton(0); });
    OnGroupClick(QStringLiteral("Command1"), [this](int index) { PressButton(index); });
}

QString FmList::ChosenPath() const
{
    return Control<QLabel>(QStringLiteral("Label1"))->text();
}

void FmList::PressButton(int index)
{
    if (index == 0) {
        const int row = SelectedRow(m_names);
        if (row < 0 || row >= m_paths.count())
            return;
        Control<QLabel>(QStringLiteral("Label1"))->setText(m_paths.item(row)->text());
    }
    HideWithResult(index);
}

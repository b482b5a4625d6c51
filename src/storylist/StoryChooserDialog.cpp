#include "storylist/StoryChooserDialog.h"

#include "storylist/StoryListFile.h"
#include "storylist/StoryListMessages.h"
#include "storylist/StoryListView.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"

#include <QListWidget>
#include <QPushButton>

namespace tolve {

FormTable StoryChooserForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmList"), QStringLiteral("トルヴェファイルリスト"), { 0, 0, 4920, 3705 },
        {
            MakeControl(ChooserRole::Names, ListWidget, QStringLiteral("List1"), {}, { 120, 240, 4575, 2580 }, 3),
            MakeControl(ChooserRole::Ok, PushButton, QStringLiteral("Command1"), QStringLiteral("OK"), { 2640, 3120, 975, 375 }, 2)
                .Indexed(0)
                .With(ControlFlag::Default),
            MakeControl(ChooserRole::Cancel, PushButton, QStringLiteral("Command1"), QStringLiteral("ｷｬﾝｾﾙ"), { 3720, 3120, 975, 375 }, 1)
                .Indexed(1),
        } };
}

StoryChooserDialog::StoryChooserDialog(QWidget& owner, const QString& listPath, const Screen& screen)
    : FormDialog(&owner, StoryChooserForm(), screen)
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    m_ok.setEnabled(false);
    const StoryListLoad load = LoadStoryList(listPath);
    m_stories = load.List;
    ShowStoryNames(m_names, m_stories);
    SelectRowOnFirstMove(m_names);
    ReportUnreadStoryListWhenShown(*this, load, listPath);

    connect(&m_names, &QListWidget::itemSelectionChanged, &m_ok, [this] { m_ok.setEnabled(true); });
    connect(&m_names, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    OnClick(m_ok, [this] { Choose(); });
    OnClick(m_cancel, [this] { reject(); });
}

std::optional<QString> StoryChooserDialog::ChosenPath() const
{
    if (result() != QDialog::Accepted || !m_stories.Contains(m_chosen))
        return std::nullopt;
    return m_stories.Paths[m_chosen];
}

void StoryChooserDialog::Choose()
{
    const int row = SelectedRow(m_names);
    if (!m_stories.Contains(row))
        return;
    m_chosen = row;
    accept();
}

} // namespace tolve

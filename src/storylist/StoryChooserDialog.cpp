#include "storylist/StoryChooserDialog.h"

#include "storylist/StoryListFile.h"
#include "storylist/StoryListMessages.h"
#include "storylist/StoryListView.h"

#include <QListWidget>
#include <QPushButton>

namespace tolve {

FormTable storyChooserForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmList"), QStringLiteral("トルヴェファイルリスト"), { 0, 0, 4920, 3705 },
        {
            makeControl(ChooserRole::Names, ListWidget, QStringLiteral("List1"), {}, { 120, 240, 4575, 2580 }, 3),
            makeControl(ChooserRole::Ok, PushButton, QStringLiteral("Command1"), QStringLiteral("OK"), { 2640, 3120, 975, 375 }, 2)
                .indexed(0)
                .with(ControlFlag::Default),
            makeControl(ChooserRole::Cancel, PushButton, QStringLiteral("Command1"), QStringLiteral("ｷｬﾝｾﾙ"), { 3720, 3120, 975, 375 }, 1)
                .indexed(1),
        } };
}

StoryChooserDialog::StoryChooserDialog(QWidget& owner, const QString& listPath, const Screen& screen)
    : FormDialog(owner, storyChooserForm(), screen)
{
    m_ok.setEnabled(false);
    const StoryListLoad load = loadStoryList(listPath);
    m_stories = load.list;
    showStoryNames(m_names, m_stories);
    selectRowOnFirstMove(m_names);
    reportUnreadStoryListWhenShown(*this, load, listPath);

    connect(&m_names, &QListWidget::itemSelectionChanged, &m_ok, [this] { m_ok.setEnabled(true); });
    connect(&m_names, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    onClick(m_ok, [this] { choose(); });
    onClick(m_cancel, [this] { reject(); });
}

std::optional<QString> StoryChooserDialog::run()
{
    exec();
    if (result() != QDialog::Accepted || !m_stories.contains(m_chosen))
        return std::nullopt;
    return m_stories.at(m_chosen).path;
}

void StoryChooserDialog::choose()
{
    const int row = selectedRow(m_names);
    if (!m_stories.contains(row))
        return;
    m_chosen = row;
    accept();
}

} // namespace tolve

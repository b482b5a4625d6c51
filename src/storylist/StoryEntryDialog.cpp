#include "storylist/StoryEntryDialog.h"

#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "ui/StoryOpenDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolve {

FormTable EntryForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmListReg"), QStringLiteral("リスト登録"), { 0, 0, 5745, 1905 },
        {
            MakeControl(EntryRole::NameLabel, Label, QStringLiteral("Label2"), QStringLiteral("名称(&N)"), { 240, 240, 975, 255 }, 0),
            MakeControl(EntryRole::Name, LineEdit, QStringLiteral("Text2"), {}, { 1320, 240, 3255, 285 }, 1),
            MakeControl(EntryRole::PathLabel, Label, QStringLiteral("Label1"), QStringLiteral("ﾌｧｲﾙ名(&F)"), { 240, 720, 975, 255 }, 2),
            MakeControl(EntryRole::Path, LineEdit, QStringLiteral("Text1"), {}, { 1320, 720, 3255, 285 }, 3),
            MakeControl(EntryRole::Browse, PushButton, QStringLiteral("Command2"), QStringLiteral("参照(&B)"), { 4680, 720, 855, 375 }, 6),
            MakeControl(EntryRole::Ok, PushButton, QStringLiteral("Command1"), QStringLiteral("OK"), { 3480, 1320, 975, 375 }, 4)
                .Indexed(0)
                .With(ControlFlag::Default),
            MakeControl(EntryRole::Cancel, PushButton, QStringLiteral("Command1"), QStringLiteral("ｷｬﾝｾﾙ"), { 4560, 1320, 975, 375 }, 5)
                .Indexed(1)
                .With(ControlFlag::Cancel),
        } };
}

StoryEntryDialog::StoryEntryDialog(
    QWidget& owner, const StoryEntry& shown, const QString& dataDir, const Screen& screen)
    : FormDialog(&owner, EntryForm(), screen)
    , m_dataDir(dataDir)
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    m_name.setText(shown.Name);
    m_path.setText(shown.Path);
    OnClick(m_browse, [this] { Browse(); });
    OnClick(m_ok, [this] { accept(); });
    OnClick(m_cancel, [this] { reject(); });
}

std::optional<StoryEntry> StoryEntryDialog::ConfirmedEntry() const
{
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return StoryEntry { m_name.text(), m_path.text() };
}

void StoryEntryDialog::Browse()
{
    const QString chosen = StoryOpenDialog(*this, m_dataDir);
    if (!chosen.isEmpty())
        m_path.setText(chosen);
}

} // namespace tolve

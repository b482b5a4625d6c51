#include "storylist/StoryEntryDialog.h"

#include "ui/StoryOpenDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolve {

FormTable entryForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmListReg"), QStringLiteral("リスト登録"), { 0, 0, 5745, 1905 },
        {
            makeControl(EntryRole::NameLabel, Label, QStringLiteral("Label2"), QStringLiteral("名称(&N)"), { 240, 240, 975, 255 }, 0),
            makeControl(EntryRole::Name, LineEdit, QStringLiteral("Text2"), {}, { 1320, 240, 3255, 285 }, 1),
            makeControl(EntryRole::PathLabel, Label, QStringLiteral("Label1"), QStringLiteral("ﾌｧｲﾙ名(&F)"), { 240, 720, 975, 255 }, 2),
            makeControl(EntryRole::Path, LineEdit, QStringLiteral("Text1"), {}, { 1320, 720, 3255, 285 }, 3),
            makeControl(EntryRole::Browse, PushButton, QStringLiteral("Command2"), QStringLiteral("参照(&B)"), { 4680, 720, 855, 375 }, 6),
            makeControl(EntryRole::Ok, PushButton, QStringLiteral("Command1"), QStringLiteral("OK"), { 3480, 1320, 975, 375 }, 4)
                .indexed(0)
                .with(ControlFlag::Default),
            makeControl(EntryRole::Cancel, PushButton, QStringLiteral("Command1"), QStringLiteral("ｷｬﾝｾﾙ"), { 4560, 1320, 975, 375 }, 5)
                .indexed(1)
                .with(ControlFlag::Cancel),
        } };
}

StoryEntryDialog::StoryEntryDialog(
    QWidget& owner, const StoryEntry& shown, const QString& dataDir, const Screen& screen)
    : FormDialog(owner, entryForm(), screen)
    , m_dataDir(dataDir)
{
    m_name.setText(shown.name);
    m_path.setText(shown.path);
    onClick(m_browse, [this] { browse(); });
    onClick(m_ok, [this] { accept(); });
    onClick(m_cancel, [this] { reject(); });
}

std::optional<StoryEntry> StoryEntryDialog::run()
{
    exec();
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return StoryEntry { m_name.text(), m_path.text() };
}

void StoryEntryDialog::browse()
{
    if (const std::optional<QString> chosen = storyOpenDialog(*this, m_dataDir))
        m_path.setText(*chosen);
}

} // namespace tolve

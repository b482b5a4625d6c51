#include "storylist/FmListReg.h"

#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "ui/StoryOpenDialog.h"
#include "base/ViewerState.h"

#include <QLineEdit>

FormTable EntryForm()
{
    using enum ControlKind;
    return { QStringLiteral("fmListReg"), QStringLiteral("リスト登録"), { 0, 0, 5745, 1905 },
        {
            MakeControl(Label, QStringLiteral("Label2"), QStringLiteral("名称(&N)"), { 240, 240, 975, 255 }, 0),
            MakeControl(TextBox, QStringLiteral("Text2"), {}, { 1320, 240, 3255, 285 }, 1),
            MakeControl(Label, QStringLiteral("Label1"), QStringLiteral("ﾌｧｲﾙ名(&F)"), { 240, 720, 975, 255 }, 2),
            MakeControl(TextBox, QStringLiteral("Text1"), {}, { 1320, 720, 3255, 285 }, 3),
            MakeControl(Button, QStringLiteral("Command2"), QStringLiteral("参照(&B)"), { 4680, 720, 855, 375 }, 6),
            MakeControl(Button, QStringLiteral("Command1"), QStringLiteral("OK"), { 3480, 1320, 975, 375 }, 4)
                .Indexed(0)
                .With(ControlFlag::Default),
            MakeControl(Button, QStringLiteral("Command1"), QStringLiteral("ｷｬﾝｾﾙ"), { 4560, 1320, 975, 375 }, 5)
                .Indexed(1)
                .With(ControlFlag::Cancel),
        } };
}

FmListReg::FmListReg(QWidget& owner)
    : FormDialog(&owner, EntryForm(), CloseGives::DialogCancel)
    , m_name(*Control<QLineEdit>(QStringLiteral("Text2")))
    , m_path(*Control<QLineEdit>(QStringLiteral("Text1")))
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    OnClick(QStringLiteral("Command2"), [this] { Browse(); });
    OnGroupClick(QStringLiteral("Command1"), [this](int index) { HideWithResult(index); });
}

void FmListReg::SetFields(const QString& name, const QString& path)
{
    m_name.setText(name);
    m_path.setText(path);
}

QString FmListReg::Name() const
{
    return m_name.text();
}

QString FmListReg::Path() const
{
    return m_path.text();
}

void FmListReg::Browse()
{
    const QString chosen = StoryOpenDialog(*this, TheViewerState().DataDir);
    if (!chosen.isEmpty())
        m_path.setText(chosen);
}

#include "app/MenuDialog.h"

#include "options/OptionsEntry.h"
#include "app/MenuPicture.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "ui/StoryOpenDialog.h"
#include "base/ViewerState.h"
#include "storylist/StoryListEntry.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace MenuAnswer {
inline constexpr int Cancel = 0;
inline constexpr int EndViewer = 1;
inline constexpr int DrawPage = 2;
}

FormTable MenuForm()
{
    using enum ControlKind;
    const FontChoice labelFont { QStringLiteral("System"), 9.75, true };
    const auto button = [](const char* name, const char* caption, int32_t left, int32_t top, int tab) {
        return MakeControl(Button, QString::fromUtf8(name), QString::fromUtf8(caption), { left, top, 1335, 375 }, tab);
    };
    return { QStringLiteral("fmButton"), QStringLiteral("トルヴェ"), { 1305, 1485, 6375, 2295 },
        {
            button("Command3", "ﾌｧｲﾙ選択(&F)...", 120, 240, 0).With(ControlFlag::Default),
            button("Command7", "リスト(&L)...", 120, 720, 1),
            button("Command8", "リスト登録(&A)...", 120, 1200, 2),
            button("Command6", "環境設定(&O)...", 120, 1680, 3),
            button("Command1", "最初から(&S)", 4920, 240, 4),
            button("Command2", "再表示(&R)", 4920, 720, 5),
            button("Command4", "ｷｬﾝｾﾙ", 4920, 1200, 6).With(ControlFlag::Cancel),
            button("Command5", "終了(&X)", 4920, 1680, 7),
            MakeControl(Label, QStringLiteral("Label1"), QStringLiteral("TOLVE32.EXE Version 1.35"),
                { 1560, 360, 3255, 255 }, 8)
                .With(ControlFlag::Centred)
                .WithFont(labelFont),
            MakeControl(Label, QStringLiteral("Label2"), QStringLiteral("Linux 版 (Qt 6 で動作)"),
                { 1560, 840, 3255, 255 }, 9)
                .With(ControlFlag::Centred)
                .WithFont(labelFont),
            MakeControl(Image, QStringLiteral("Image1"), QString(), { 3000, 1440, 480, 480 }),
        } };
}

} // namespace

FmButton::FmButton(QWidget& owner, ViewerState& state)
    : FormDialog(&owner, MenuForm(), CloseGives::MenuCancel)
    , m_state(state)
{
    ScaleFormToFont(*this);
    PlaceNearOwner(*this, owner);
    Control<QLabel>(QStringLiteral("Image1"))->setPixmap(MenuPicture());

    OnClick(QStringLiteral("Command3"), [this] { ChooseFile(); });
    OnClick(QStringLiteral("Command7"), [this] { ChooseFromList(); });
    OnClick(QStringLiteral("Command8"), [this] { EditStoryList(*this); });
    OnClick(QStringLiteral("Command6"), [this] { EditOptions(*this); });
    OnClick(QStringLiteral("Command1"), [this] { DrawFrom(1); });
    OnClick(QStringLiteral("Command2"), [this] { DrawFrom(m_state.PrevPagePos); });
    OnClick(QStringLiteral("Command4"), [this] { HideWithResult(MenuAnswer::Cancel); });
    OnClick(QStringLiteral("Command5"), [this] { HideWithResult(MenuAnswer::EndViewer); });
}

void FmButton::DisableForStartup()
{
    for (const char* name : { "Command1", "Command2", "Command4" })
        Control<QPushButton>(QString::fromUtf8(name))->setEnabled(false);
}

void FmButton::ChooseFile()
{
    const QString path = StoryOpenDialog(*this, m_state.DataDir);
    if (path.isEmpty())
        return;
    ShowStory(path);
}

void FmButton::ChooseFromList()
{
    const std::optional<QString> path = ChooseStoryFromList(*this);
    if (!path)
        return;
    ShowStory(*path);
}

// A chosen story always starts at its first page, even the one shown now.
void FmButton::ShowStory(const QString& path)
{
    m_state.StoryPath = path;
    DrawFrom(1);
}

void FmButton::DrawFrom(qint64 pagePos)
{
    m_state.PagePos = pagePos;
    HideWithResult(MenuAnswer::DrawPage);
}

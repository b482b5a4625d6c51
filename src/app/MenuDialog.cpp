/*
 * Runs a modal menu built from a table of controls and turns the button pressed into a value for
 * the caller to act on. The constructor ties each button to a handler; those that settle the
 * outcome store a choice and accept the dialog, while the list editor and the options dialog
 * return to the open menu. Confirmed options are written back into the menu's own context, so
 * later dialogs see them. run() gathers choice, settings and folder once the event loop has ended.
 */
#include "app/MenuDialog.h"

#include "app/MenuPicture.h"
#include "options/OptionsDialog.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryListEditor.h"
#include "ui/StoryOpenDialog.h"

#include <QLabel>
#include <QPushButton>

namespace tolve {

namespace {

// The role given to each row is what the dialog's members look their widgets up by, so a row taken
// out or given another role breaks that lookup.
FormTable menuForm()
{
    using enum ControlKind;
    const FontChoice labelFont { QStringLiteral("System"), 9.75, true };
    // Both button columns share one size: the left one ends at 120 + 1335 = 1455, before the
    // labels at 1560, and the right one at 4920 + 1335 = 6255, within the form's 6375.
    const auto button = [](MenuRole role, const char* name, const char* caption, int32_t left, int32_t top, int tab) {
        return makeControl(
            role, PushButton, QString::fromUtf8(name), QString::fromUtf8(caption), { left, top, 1335, 375 }, tab);
    };
    return { QStringLiteral("fmButton"), QStringLiteral("トルヴェ"), { 1305, 1485, 6375, 2295 },
        {
            button(MenuRole::ChooseFile, "Command3", "ﾌｧｲﾙ選択(&F)...", 120, 240, 0).with(ControlFlag::Default),
            button(MenuRole::ChooseFromList, "Command7", "リスト(&L)...", 120, 720, 1),
            button(MenuRole::EditList, "Command8", "リスト登録(&A)...", 120, 1200, 2),
            button(MenuRole::Options, "Command6", "環境設定(&O)...", 120, 1680, 3),
            button(MenuRole::StartAgain, "Command1", "最初から(&S)", 4920, 240, 4),
            button(MenuRole::DrawAgain, "Command2", "再表示(&R)", 4920, 720, 5),
            button(MenuRole::Cancel, "Command4", "ｷｬﾝｾﾙ", 4920, 1200, 6).with(ControlFlag::Cancel),
            button(MenuRole::End, "Command5", "終了(&X)", 4920, 1680, 7),
            makeControl(MenuRole::Version, Label, QStringLiteral("Label1"), QStringLiteral("TOLVE32.EXE Version 1.35"),
                { 1560, 360, 3255, 255 }, 8)
                .with(ControlFlag::Centered)
                .withFont(labelFont),
            makeControl(MenuRole::Platform, Label, QStringLiteral("Label2"), QStringLiteral("Linux 版 (Qt 6 で動作)"),
                { 1560, 840, 3255, 255 }, 9)
                .with(ControlFlag::Centered)
                .withFont(labelFont),
            makeControl(MenuRole::Picture, Image, QStringLiteral("Image1"), QString(), { 3000, 1440, 480, 480 }),
        } };
}

} // namespace

// The base must be built from the table first, as the button and label references are bound by
// role right after it, before this body uses them.
MenuDialog::MenuDialog(QWidget& owner, const MenuContext& context, const Screen& screen, FileCaches* files)
    : FormDialog(owner, menuForm(), screen)
    , m_context(context)
    , m_files(files)
{
    m_picture.setPixmap(menuPicture());

    onClick(m_chooseFile, [this] { chooseFile(); });
    onClick(m_chooseFromList, [this] { chooseFromList(); });
    onClick(m_editList, [this] { StoryListEditor(*this, m_context.listPath, m_context.dataFolder, metrics()).run(); });
    onClick(m_options, [this] { changeOptions(); });
    onClick(m_startAgain, [this] { choose(ShowStoryAt { m_context.storyPath, 1 }); });
    onClick(m_drawAgain, [this] { choose(DrawPageAgain {}); });
    onClick(m_cancel, [this] { reject(); });
    onClick(m_end, [this] { choose(EndViewer {}); });
}

MenuOutcome MenuDialog::run()
{
    exec();
    MenuOutcome outcome;
    // A cancelled menu leaves the choice empty, but settings confirmed before the cancel are still
    // handed over below.
    if (result() == QDialog::Accepted)
        outcome.choice = m_choice;
    outcome.settings = m_confirmedSettings;
    outcome.dataFolder = m_context.dataFolder;
    return outcome;
}

void MenuDialog::disableForStartup()
{
    for (QPushButton* button : { &m_startAgain, &m_drawAgain, &m_cancel })
        button->setEnabled(false);
}

void MenuDialog::chooseFile()
{
    // Backing out of the file dialog gives no path and leaves the menu open.
    const std::optional<QString> path = storyOpenDialog(*this, m_context.dataFolder, m_files);
    if (!path)
        return;
    choose(ShowStoryAt { *path, 1 });
}

void MenuDialog::chooseFromList()
{
    const std::optional<QString> path = StoryChooserDialog(*this, m_context.listPath, metrics()).run();
    if (!path)
        return;
    choose(ShowStoryAt { *path, 1 });
}

// Confirmed settings are the menu's from then on: a second options dialog
// and the open dialog's folder start from them.
void MenuDialog::changeOptions()
{
    const Options shown { m_context.settings, m_context.dataFolder };
    OptionsDialog options(*this, shown, metrics(), m_context.keepSettings, {}, m_files);
    if (std::optional<Options> confirmed = options.run()) {
        m_context.settings = confirmed->settings;
        m_context.dataFolder = confirmed->dataFolder;
        // A second confirmation replaces the first, so run() reports the last one.
        m_confirmedSettings = confirmed->settings;
    }
}

void MenuDialog::choose(const MenuChoice& choice)
{
    // Stored before accept(), which ends the exec() that run() waits in.
    m_choice = choice;
    accept();
}

} // namespace tolve

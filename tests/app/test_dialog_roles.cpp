#include "app/MenuDialog.h"
#include "drawing/DesktopScreen.h"
#include "options/DirectoryChooser.h"
#include "options/OptionsDialog.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListEditor.h"
#include "ui/SortedComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tolve {

namespace {

// A role of a form and the widget class its row must make.
struct RoleKind final {
    ControlRole role;
    const QMetaObject* kind;
};

template<class Widget>
RoleKind Expect(ControlRole role)
{
    return { role, &Widget::staticMetaObject };
}

struct DialogRoles final {
    const char* name;
    std::function<std::unique_ptr<FormDialog>(QWidget& owner, MenuContext& context, const Screen& screen)> open;
    std::vector<RoleKind> roles;
};

void PrintTo(const DialogRoles& dialog, std::ostream* out)
{
    *out << dialog.name;
}

class EveryDialogRole : public testing::TestWithParam<DialogRoles> { };

// Every role a dialog's class binds is named by one row of its table, of the
// kind the class expects, and no row stands without a role.
TEST_P(EveryDialogRole, IsNamedByOneRowOfItsKind)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MenuContext context;
    context.iniPath = folder.filePath(QStringLiteral("tolve.ini"));
    context.listPath = folder.filePath(QStringLiteral("tolve.lst"));
    context.settings.dataFolder = folder.path() + u'/';
    QWidget owner;
    const DesktopScreen screen {};
    const std::unique_ptr<FormDialog> dialog = GetParam().open(owner, context, screen);

    const std::vector<RoleKind>& roles = GetParam().roles;
    EXPECT_EQ(dialog->Form().controls.size(), roles.size()) << "a row without a role";
    for (const RoleKind& expected : roles) {
        const QWidget* widget = dialog->widgetFor(expected.role);
        ASSERT_NE(widget, nullptr) << "role " << expected.role.value();
        EXPECT_STREQ(widget->metaObject()->className(), expected.kind->className())
            << qPrintable(widget->objectName());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryDialogRole,
    testing::Values(
        DialogRoles { "Menu",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<MenuDialog>(owner, context, screen);
            },
            {
                Expect<QPushButton>(MenuRole::ChooseFile),
                Expect<QPushButton>(MenuRole::ChooseFromList),
                Expect<QPushButton>(MenuRole::EditList),
                Expect<QPushButton>(MenuRole::Options),
                Expect<QPushButton>(MenuRole::StartAgain),
                Expect<QPushButton>(MenuRole::DrawAgain),
                Expect<QPushButton>(MenuRole::Cancel),
                Expect<QPushButton>(MenuRole::End),
                Expect<QLabel>(MenuRole::Version),
                Expect<QLabel>(MenuRole::Platform),
                Expect<QLabel>(MenuRole::Picture),
            } },
        DialogRoles { "Options",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<OptionsDialog>(owner, context.settings, context.iniPath, screen);
            },
            {
                Expect<QLabel>(OptionsRole::DataDirectoryLabel),
                Expect<QLineEdit>(OptionsRole::DataDirectoryText),
                Expect<QPushButton>(OptionsRole::DataDirectoryBrowse),
                Expect<QLabel>(OptionsRole::StartFileLabel),
                Expect<QLineEdit>(OptionsRole::StartFileText),
                Expect<QPushButton>(OptionsRole::StartFileBrowse),
                Expect<QCheckBox>(OptionsRole::StartFromMenuCheck),
                Expect<QLabel>(OptionsRole::FontLabel),
                Expect<SortedComboBox>(OptionsRole::FontList),
                Expect<QLineEdit>(OptionsRole::FontSizeText),
                Expect<QLabel>(OptionsRole::FrameWidthLabel),
                Expect<QLineEdit>(OptionsRole::FrameWidthText),
                Expect<QCheckBox>(OptionsRole::CenterCheck),
                Expect<QLabel>(OptionsRole::FrameHeightLabel),
                Expect<QLineEdit>(OptionsRole::FrameHeightText),
                Expect<QCheckBox>(OptionsRole::Color256Check),
                Expect<QPushButton>(OptionsRole::OkButton),
                Expect<QPushButton>(OptionsRole::CancelButton),
                Expect<QCheckBox>(OptionsRole::PageSoundCheck),
            } },
        DialogRoles { "DirectoryChooser",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<DirectoryChooser>(owner, screen, DriveChoices { { context.settings.dataFolder }, 0 });
            },
            {
                Expect<QLabel>(DirectoryChooserRole::FolderLabel),
                Expect<QLineEdit>(DirectoryChooserRole::FolderText),
                Expect<QPushButton>(DirectoryChooserRole::OkButton),
                Expect<QPushButton>(DirectoryChooserRole::CancelButton),
                Expect<QLabel>(DirectoryChooserRole::DriveLabel),
                Expect<QComboBox>(DirectoryChooserRole::DriveList),
                Expect<QTreeView>(DirectoryChooserRole::FolderTree),
            } },
        DialogRoles { "StoryChooser",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryChooserDialog>(owner, context.listPath, screen);
            },
            {
                Expect<QListWidget>(ChooserRole::Names),
                Expect<QPushButton>(ChooserRole::Ok),
                Expect<QPushButton>(ChooserRole::Cancel),
            } },
        DialogRoles { "StoryListEditor",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryListEditor>(owner, context.listPath, context.settings.dataFolder, screen);
            },
            {
                Expect<QListWidget>(EditorRole::Names),
                Expect<QPushButton>(EditorRole::Up),
                Expect<QPushButton>(EditorRole::Down),
                Expect<QPushButton>(EditorRole::Edit),
                Expect<QPushButton>(EditorRole::Delete),
                Expect<QPushButton>(EditorRole::Add),
                Expect<QPushButton>(EditorRole::Close),
            } },
        DialogRoles { "StoryEntry",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryEntryDialog>(owner, StoryEntry {}, context.settings.dataFolder, screen);
            },
            {
                Expect<QLabel>(EntryRole::NameLabel),
                Expect<QLineEdit>(EntryRole::Name),
                Expect<QLabel>(EntryRole::PathLabel),
                Expect<QLineEdit>(EntryRole::Path),
                Expect<QPushButton>(EntryRole::Browse),
                Expect<QPushButton>(EntryRole::Ok),
                Expect<QPushButton>(EntryRole::Cancel),
            } }),
    [](const testing::TestParamInfo<DialogRoles>& dialog) { return std::string(dialog.param.name); });

} // namespace

} // namespace tolve

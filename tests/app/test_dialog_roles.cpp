#include "app/MenuDialog.h"
#include "drawing/DesktopScreen.h"
#include "options/DirectoryChooser.h"
#include "options/OptionsDialog.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListEditor.h"
#include "ui/SingleSelectionList.h"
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
RoleKind expect(ControlRole role)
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
    EXPECT_EQ(dialog->form().controls.size(), roles.size()) << "a row without a role";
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
                expect<QPushButton>(MenuRole::ChooseFile),
                expect<QPushButton>(MenuRole::ChooseFromList),
                expect<QPushButton>(MenuRole::EditList),
                expect<QPushButton>(MenuRole::Options),
                expect<QPushButton>(MenuRole::StartAgain),
                expect<QPushButton>(MenuRole::DrawAgain),
                expect<QPushButton>(MenuRole::Cancel),
                expect<QPushButton>(MenuRole::End),
                expect<QLabel>(MenuRole::Version),
                expect<QLabel>(MenuRole::Platform),
                expect<QLabel>(MenuRole::Picture),
            } },
        DialogRoles { "Options",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<OptionsDialog>(owner, context.settings, context.iniPath, screen);
            },
            {
                expect<QLabel>(OptionsRole::DataDirectoryLabel),
                expect<QLineEdit>(OptionsRole::DataDirectoryText),
                expect<QPushButton>(OptionsRole::DataDirectoryBrowse),
                expect<QLabel>(OptionsRole::StartFileLabel),
                expect<QLineEdit>(OptionsRole::StartFileText),
                expect<QPushButton>(OptionsRole::StartFileBrowse),
                expect<QCheckBox>(OptionsRole::StartFromMenuCheck),
                expect<QLabel>(OptionsRole::FontLabel),
                expect<SortedComboBox>(OptionsRole::FontList),
                expect<QLineEdit>(OptionsRole::FontSizeText),
                expect<QLabel>(OptionsRole::FrameWidthLabel),
                expect<QLineEdit>(OptionsRole::FrameWidthText),
                expect<QCheckBox>(OptionsRole::CenterCheck),
                expect<QLabel>(OptionsRole::FrameHeightLabel),
                expect<QLineEdit>(OptionsRole::FrameHeightText),
                expect<QCheckBox>(OptionsRole::Color256Check),
                expect<QPushButton>(OptionsRole::OkButton),
                expect<QPushButton>(OptionsRole::CancelButton),
                expect<QCheckBox>(OptionsRole::PageSoundCheck),
            } },
        DialogRoles { "DirectoryChooser",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<DirectoryChooser>(owner, screen, DriveChoices { { context.settings.dataFolder }, 0 });
            },
            {
                expect<QLabel>(DirectoryChooserRole::FolderLabel),
                expect<QLineEdit>(DirectoryChooserRole::FolderText),
                expect<QPushButton>(DirectoryChooserRole::OkButton),
                expect<QPushButton>(DirectoryChooserRole::CancelButton),
                expect<QLabel>(DirectoryChooserRole::DriveLabel),
                expect<QComboBox>(DirectoryChooserRole::DriveList),
                expect<QTreeView>(DirectoryChooserRole::FolderTree),
            } },
        DialogRoles { "StoryChooser",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryChooserDialog>(owner, context.listPath, screen);
            },
            {
                expect<SingleSelectionList>(ChooserRole::Names),
                expect<QPushButton>(ChooserRole::Ok),
                expect<QPushButton>(ChooserRole::Cancel),
            } },
        DialogRoles { "StoryListEditor",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryListEditor>(owner, context.listPath, context.settings.dataFolder, screen);
            },
            {
                expect<SingleSelectionList>(EditorRole::Names),
                expect<QPushButton>(EditorRole::Up),
                expect<QPushButton>(EditorRole::Down),
                expect<QPushButton>(EditorRole::Edit),
                expect<QPushButton>(EditorRole::Delete),
                expect<QPushButton>(EditorRole::Add),
                expect<QPushButton>(EditorRole::Close),
            } },
        DialogRoles { "StoryEntry",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryEntryDialog>(owner, StoryEntry {}, context.settings.dataFolder, screen);
            },
            {
                expect<QLabel>(EntryRole::NameLabel),
                expect<QLineEdit>(EntryRole::Name),
                expect<QLabel>(EntryRole::PathLabel),
                expect<QLineEdit>(EntryRole::Path),
                expect<QPushButton>(EntryRole::Browse),
                expect<QPushButton>(EntryRole::Ok),
                expect<QPushButton>(EntryRole::Cancel),
            } }),
    [](const testing::TestParamInfo<DialogRoles>& dialog) { return std::string(dialog.param.name); });

} // namespace

} // namespace tolve

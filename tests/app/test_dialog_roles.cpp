/*
 * Builds each dialog in the table once, under an owner widget that is never shown, and checks that
 * its form rows and its class match. One parameterised test covers them all, since each row
 * carries a function that hides the differing constructor arguments. Settings path, story list
 * path and data folder all lie in a temporary folder. No dialog is run: the rows left over are
 * read straight after construction.
 */
#include "app/MenuDialog.h"
#include "drawing/DesktopScreen.h"
#include "options/DirectoryChooser.h"
#include "options/OptionsDialog.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListEditor.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

// The parameters of open are the sum of what the dialogs need; a row passes on those its
// constructor takes, and the caller owns the result.
struct DialogRoles final {
    const char* name;
    std::function<std::unique_ptr<FormDialog>(QWidget& owner, MenuContext& context, const Screen& screen)> open;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DialogRoles; without it a failure would print the struct as raw bytes.
void PrintTo(const DialogRoles& dialog, std::ostream* out)
{
    *out << dialog.name;
}

class EveryDialogRole : public testing::TestWithParam<DialogRoles> { };

// Table and class agree both ways: building the dialog checks that every
// role its class binds is named by one row of the kind the class expects
// (control() stops the program otherwise), and no row is left that no
// member takes, nor one without a role.
TEST_P(EveryDialogRole, AndEveryRowAgreeWithItsClass)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MenuContext context;
    context.keepSettings = savingSettingsTo(folder.filePath(QStringLiteral("tolve.ini")));
    context.listPath = folder.filePath(QStringLiteral("tolve.lst"));
    context.settings.dataFolder = folder.path() + u'/';
    QWidget owner;
    const DesktopScreen screen {};
    // Declared last so that it is destroyed first, while the owner, context and screen handed over
    // by reference still exist.
    const std::unique_ptr<FormDialog> dialog = GetParam().open(owner, context, screen);
    EXPECT_EQ(dialog->untakenRows(), QStringList());
}

// The closing lambda names each test after its row, as in
// Forms/EveryDialogRole.AndEveryRowAgreeWithItsClass/Menu, so a name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, EveryDialogRole,
    testing::Values(
        DialogRoles { "Menu",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<MenuDialog>(owner, context, screen);
            } },
        DialogRoles { "Options",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<OptionsDialog>(owner, context.settings, screen, context.keepSettings);
            } },
        DialogRoles { "DirectoryChooser",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<DirectoryChooser>(owner, screen, DriveChoices { { context.settings.dataFolder }, 0 });
            } },
        DialogRoles { "StoryChooser",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryChooserDialog>(owner, context.listPath, screen);
            } },
        DialogRoles { "StoryListEditor",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryListEditor>(owner, context.listPath, context.settings.dataFolder, screen);
            } },
        DialogRoles { "StoryEntry",
            [](QWidget& owner, MenuContext& context, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryEntryDialog>(owner, StoryEntry {}, context.settings.dataFolder, screen);
            } }),
    [](const testing::TestParamInfo<DialogRoles>& dialog) { return std::string(dialog.param.name); });

} // namespace

} // namespace tolve

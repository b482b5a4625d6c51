#include "DialogTestSupport.h"
#include "app/MenuDialog.h"
#include "drawing/DesktopScreen.h"
#include "options/DirectoryChooser.h"
#include "options/OptionsDialog.h"
#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryEntryDialog.h"
#include "storylist/StoryListEditor.h"
#include "ui/FormBuilder.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace tolve {

namespace {

// The room a caption takes in its control at the control's font: a check
// box's box and gap come before its text.
int captionWidth(const QWidget& control, const QString& line)
{
    const int text = QFontMetrics(control.font()).horizontalAdvance(line);
    if (!qobject_cast<const QCheckBox*>(&control))
        return text;
    // The style is asked with the control itself, so its metrics are those the check box is drawn
    // with. With a box of 13 pixels, a gap of 6 and a text of 80, the caption needs 99.
    const QStyle& style = *control.style();
    return text + style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control)
        + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
}

// Each caption of the dialog's labels, check boxes and buttons, access keys
// removed, fits the width its control has at the scaled size.
void expectCaptionsFit(const FormDialog& dialog)
{
    const FormTable& form = dialog.form();
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const ControlRow& entry = form.controls[row];
        if (entry.kind != ControlKind::Label && entry.kind != ControlKind::CheckBox && entry.kind != ControlKind::PushButton)
            continue;
        const QWidget& control = *dialog.widgetAt(row);
        // Lines are measured one by one, since a caption with line breaks needs only the width of
        // its longest line: "Story\nfolder" is checked as "Story" and as "folder". The "&" goes
        // first because it is not drawn and would add width.
        for (const QString& line : withoutAccessKeys(entry.caption).split(u'\n')) {
            EXPECT_LE(captionWidth(control, line), control.width())
                << qPrintable(form.name) << " " << qPrintable(control.objectName()) << " \"" << qPrintable(line) << "\"";
        }
    }
}

// One dialog under test. The name also ends the test's name, so it must be unique here and hold
// only letters, digits or underscores, as GoogleTest requires.
struct DialogKind final {
    const char* name;
    std::function<std::unique_ptr<FormDialog>(QWidget& owner, const MenuContext& state, const Screen& screen)> open;
};

// GoogleTest finds this overload by the argument's namespace and prints the name in failures
// instead of the struct's raw bytes.
void PrintTo(const DialogKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class EveryDialog : public testing::TestWithParam<DialogKind> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_state.keepSettings = savingSettingsTo(m_folder.filePath(QStringLiteral("tolve.ini")));
        m_state.listPath = m_folder.filePath(QStringLiteral("tolve.lst"));
        m_state.settings.dataFolder = m_folder.path() + u'/';
        m_dialog = GetParam().open(m_owner, m_state, m_screen);
    }

    // Members are destroyed in reverse order, so m_dialog goes first, while the screen, state and
    // owner it was opened with still exist. Keep it last.
    QTemporaryDir m_folder;
    QWidget m_owner;
    const DesktopScreen m_screen {};
    MenuContext m_state;
    std::unique_ptr<FormDialog> m_dialog;
};

TEST_P(EveryDialog, CaptionsFitTheirControls)
{
    expectCaptionsFit(*m_dialog);
}

// What a screen reader reads as a control's name, through Qt's accessible
// interface for it. On Linux Qt gives a drop-down's entry as its name, and
// the reader names it by the label it is labelled by.
QString heardName(QWidget& control)
{
    // Null when Qt has no interface for the widget; the empty name returned then fails the
    // comparison, as the expected name must not be empty.
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&control);
    if (!heard)
        return {};
    if (heard->role() != QAccessible::ComboBox)
        return heard->text(QAccessible::Name);
    // Each relation pairs an interface with its kind, and the first label found gives the name. A
    // drop-down without a label yields an empty name and fails the test.
    const auto labels = heard->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// Every control but a picture has a name: a button or check box its
// caption, a label its text, a control for the reader's data the label
// before it in tab order, or the dialog's caption where no label is, or the
// name of its own a row gives; the "&" of access keys is not read. No two
// controls but a label and the box it is for share a name.
TEST_P(EveryDialog, EveryControlIsNamedByItsCaptionOrLabel)
{
    const FormTable& form = m_dialog->form();
    std::vector<std::size_t> tabOrder;
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        if (form.controls[row].tabIndex >= 0)
            tabOrder.push_back(row);
    }
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
        [&form](std::size_t a, std::size_t b) { return form.controls[a].tabIndex < form.controls[b].tabIndex; });
    std::map<std::size_t, QString> labelBefore;
    QString label = form.caption;
    for (const std::size_t row : tabOrder) {
        labelBefore[row] = label;
        if (form.controls[row].kind == ControlKind::Label)
            label = form.controls[row].caption;
    }

    std::set<QString> names;
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const ControlRow& entry = form.controls[row];
        if (entry.kind == ControlKind::Picture || entry.kind == ControlKind::Image)
            continue;
        const bool captioned = entry.kind == ControlKind::PushButton || entry.kind == ControlKind::CheckBox
            || entry.kind == ControlKind::Label || entry.kind == ControlKind::GroupBox;
        const QString expected = !entry.ownName.isEmpty() ? entry.ownName
                                                          : withoutAccessKeys(captioned ? entry.caption : labelBefore[row]);
        QWidget& control = *m_dialog->widgetAt(row);
        EXPECT_FALSE(expected.isEmpty()) << qPrintable(form.name) << " " << qPrintable(entry.name);
        EXPECT_EQ(heardName(control), expected) << qPrintable(form.name) << " " << qPrintable(entry.name);
        if (entry.kind != ControlKind::Label) {
            EXPECT_EQ(control.accessibleName(), expected) << qPrintable(form.name) << " " << qPrintable(entry.name);
            EXPECT_TRUE(names.insert(expected).second)
                << qPrintable(form.name) << " " << qPrintable(entry.name) << " is named like another: " << qPrintable(expected);
        }
    }
}

TEST_P(EveryDialog, HasATitleBarAndCloseBoxOnly)
{
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize());
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryDialog,
    testing::Values(
        DialogKind { "Menu",
            [](QWidget& owner, const MenuContext& state, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<MenuDialog>(owner, state, screen);
            } },
        DialogKind { "Options",
            [](QWidget& owner, const MenuContext& state, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<OptionsDialog>(owner, state.settings, screen, state.keepSettings);
            } },
        DialogKind { "DirectoryChooser",
            [](QWidget& owner, const MenuContext& state, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<DirectoryChooser>(owner, screen, DriveChoices { { state.settings.dataFolder }, 0 });
            } },
        DialogKind { "StoryChooser",
            [](QWidget& owner, const MenuContext& state, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryChooserDialog>(owner, state.listPath, screen);
            } },
        DialogKind { "StoryEntry",
            [](QWidget& owner, const MenuContext& state, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryEntryDialog>(owner, StoryEntry {}, state.settings.dataFolder, screen);
            } },
        DialogKind { "StoryListEditor",
            [](QWidget& owner, const MenuContext& state, const Screen& screen) -> std::unique_ptr<FormDialog> {
                return std::make_unique<StoryListEditor>(owner, state.listPath, state.settings.dataFolder, screen);
            } }),
    [](const testing::TestParamInfo<DialogKind>& kind) { return std::string(kind.param.name); });

} // namespace

} // namespace tolve

/*
 * Tests build a FormDialog from a small table of rows placed in twips and check what the class
 * makes of it: geometry, names, focus, result codes, scaling, and placement near an owner.
 * SampleDialog binds one reference member to each row by its role, so building a dialog already
 * tests that table and class agree; the death tests break that agreement on purpose. Tests of
 * modal behaviour hand over a callback that acts while the dialog is open, then check the results
 * once it has closed. Sorted combo boxes and the frame of message boxes are covered at the end.
 */
#include "DialogTestSupport.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "ui/FormDialog.h"
#include "drawing/DesktopScreen.h"
#include "ui/SortedComboBox.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace tolve {

namespace {

enum class SampleRole { Cancel, NameLabel, Name, Ok, Sound, Hidden };

// Row order matters to the tests that index form.controls: 0 is the cancel button, 2 the text box,
// 3 OK, 5 the hidden label. The cancel button stands first although its last number is 3, so table
// order and tab order differ and a mix-up of the two shows.
FormTable sampleForm(bool cancelEnabled = true)
{
    FormTable form;
    form.name = QStringLiteral("fmSample");
    form.caption = QStringLiteral("見本");
    form.place = { 1500, 1500, 4500, 2000 };
    using enum ControlKind;
    ControlRow cancel = makeControl(SampleRole::Cancel, PushButton, "Command1", "ｷｬﾝｾﾙ", { 3000, 1440, 975, 375 }, 3)
                            .indexed(1)
                            .with(ControlFlag::Cancel);
    // Set on a named row before it moves into the list, because the flag comes from the caller.
    cancel.enabled = cancelEnabled;
    form.controls = {
        std::move(cancel),
        makeControl(SampleRole::NameLabel, Label, "Label1", "名称(&N)", { 120, 120, 975, 255 }, 0),
        makeControl(SampleRole::Name, LineEdit, "Text1", "", { 1200, 120, 2000, 285 }, 1),
        makeControl(SampleRole::Ok, PushButton, "Command1", "OK", { 1920, 1440, 975, 375 }, 2)
            .indexed(0)
            .with(ControlFlag::Default),
        makeControl(SampleRole::Sound, CheckBox, "Check1", "音(&B)", { 120, 720, 1935, 255 }, 4),
        makeControl(SampleRole::Hidden, Label, "Label2", "hidden", { 0, 0, 100, 100 }).with(ControlFlag::Hidden),
    };
    return form;
}

const DesktopScreen TheDesktop {};

class SampleDialog final : public FormDialog {
public:
    // The base class takes the table first, then the reference members bind in the order they are
    // declared, and the body runs last. That order lets the body connect ok and cancel, which
    // already refer to real widgets.
    explicit SampleDialog(FormTable form = sampleForm())
        : FormDialog(std::move(form), TheDesktop)
    {
        onClick(ok, [this] { accept(); });
        onClick(cancel, [this] { reject(); });
    }

    // Each initializer looks its row up by role while the dialog is being built, so a missing row
    // stops the program before any handler is connected.
    QPushButton& cancel = control<QPushButton>(SampleRole::Cancel);
    QLabel& nameLabel = control<QLabel>(SampleRole::NameLabel);
    QLineEdit& name = control<QLineEdit>(SampleRole::Name);
    QPushButton& ok = control<QPushButton>(SampleRole::Ok);
    QCheckBox& sound = control<QCheckBox>(SampleRole::Sound);
    QLabel& hidden = control<QLabel>(SampleRole::Hidden);
};

} // namespace

TEST(DialogForm, BuildsControlsFromTheTableInTwips)
{
    SampleDialog dialog;
    const DesktopScreen screen {};
    QPushButton* ok = &dialog.ok;
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    // Each edge is converted and rounded by itself. At 15 twips to the pixel, a left of 1920 gives
    // 128 and a width of 975 gives 65.
    EXPECT_EQ(ok->geometry(),
        QRect(qRound(1920 / screen.twipsPerPixelX()), qRound(1440 / screen.twipsPerPixelY()),
            qRound(975 / screen.twipsPerPixelX()), qRound(375 / screen.twipsPerPixelY())));
    // QWidget::size() leaves out the window frame, so the table's width and height describe the
    // area inside it.
    EXPECT_EQ(dialog.size(), QSize(qRound(4500 / screen.twipsPerPixelX()), qRound(2000 / screen.twipsPerPixelY())));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("見本"));
    EXPECT_EQ(ok->objectName(), QStringLiteral("Command1(0)")) << "a group member's name carries its index";
    EXPECT_EQ(dialog.name.objectName(), QStringLiteral("Text1"));

    // The & in the label's text works as a shortcut to the text box only through the buddy.
    EXPECT_EQ(dialog.nameLabel.buddy(), &dialog.name);
    // isVisible() would be false for every control here, since the dialog is not shown;
    // isVisibleTo() asks whether the control would appear along with it.
    EXPECT_FALSE(dialog.hidden.isVisibleTo(&dialog));
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "a dialog never shown is not confirmed";
}

TEST(DialogForm, OpensWithFocusOnTheFirstControlInTabOrder)
{
    SampleDialog dialog;
    QWidget* focused = nullptr;
    runModal(dialog, [&focused](QWidget& modal) {
        // Read while the dialog is open. The label has the lowest tab number, 0, but takes no
        // focus, so the text box with 1 is expected rather than the cancel button that leads the
        // table.
        focused = modal.focusWidget();
        modal.close();
    });
    EXPECT_EQ(focused, &dialog.name);
}

TEST(DialogForm, KeysAndCloseBoxLeaveTheirResult)
{
    constexpr int Accepted = QDialog::Accepted;
    constexpr int Rejected = QDialog::Rejected;
    // One row per way of leaving the dialog: action runs while it is modal, and expected is the
    // result code left after it closes.
    struct Case {
        const char* what;
        bool cancelEnabled;
        std::function<void(QWidget&)> action;
        int expected;
    };
    const Case cases[] = {
        { "Enter in a text box presses the default button", true,
            [](QWidget& modal) { typeKey(modal, Qt::Key_Return); }, Accepted },
        { "Esc presses the cancel button", true, [](QWidget& modal) { typeKey(modal, Qt::Key_Escape); }, Rejected },
        { "Enter on a focused button presses that one", true,
            [](QWidget& modal) {
                // Moves the focus off the text box, where Return would press OK as in the first
                // case.
                static_cast<SampleDialog&>(modal).cancel.setFocus();
                typeKey(modal, Qt::Key_Return);
            },
            Rejected },
        { "the close box rejects", true, [](QWidget& modal) { modal.close(); }, Rejected },
        { "the close box rejects with the cancel button disabled too", false, [](QWidget& modal) { modal.close(); },
            Rejected },
        { "Esc with the cancel button disabled does nothing", false,
            [](QWidget& modal) {
                typeKey(modal, Qt::Key_Escape);
                // The dialog must still be open here, so the test closes it with 7, a code that is
                // neither Accepted (1) nor Rejected (0). Had Esc closed it, done(7) would be
                // skipped and the result would not match.
                if (modal.isVisible())
                    static_cast<FormDialog&>(modal).done(7);
            },
            7 },
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case keeps one case's result from passing for the next one's.
        SampleDialog dialog(sampleForm(c.cancelEnabled));
        runModal(dialog, c.action);
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_EQ(dialog.result(), c.expected) << c.what;
    }
}

// Members follow their rows' roles, not their places: rows of one kind
// moved within the table still reach the control they name.
TEST(DialogForm, MembersBindByRoleWhereverTheRowStands)
{
    FormTable swapped = sampleForm();
    // Both swaps exchange rows of the same kind, button with button and label with label. Binding
    // by position would pass the kind check here, so only the names below can reveal a wrong
    // match.
    std::swap(swapped.controls[0], swapped.controls[3]);
    std::swap(swapped.controls[1], swapped.controls[5]);
    SampleDialog dialog(std::move(swapped));
    EXPECT_EQ(dialog.ok.objectName(), QStringLiteral("Command1(0)"));
    EXPECT_TRUE(dialog.ok.isDefault());
    EXPECT_EQ(dialog.cancel.objectName(), QStringLiteral("Command1(1)"));
    EXPECT_EQ(dialog.nameLabel.objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(dialog.hidden.objectName(), QStringLiteral("Label2"));
    EXPECT_EQ(dialog.widgetFor(SampleRole::Ok), &dialog.ok);
}

// A class whose members disagree with its table must not run on: it would
// act on the wrong control.
TEST(DialogFormDeathTest, AControlOfAnotherKindStopsTheProgram)
{
    // This style runs the test program anew for each death check instead of only forking it, which
    // matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SampleDialog dialog;
    EXPECT_DEATH(dialog.control<QLineEdit>(SampleRole::Ok), "not the control its class expects");
    EXPECT_DEATH(dialog.control<QLabel>(static_cast<SampleRole>(99)), "in no row");
    // SampleRole::Ok is also 3, counting from Cancel at 0, so the enum's type has to be part of
    // the comparison.
    enum class OtherFormRole { Ok = 3 };
    EXPECT_DEATH(dialog.control<QPushButton>(OtherFormRole::Ok), "in no row")
        << "a role of another form finds nothing, even with the same value";
}

TEST(DialogFormDeathTest, RowsWithoutTheirRoleStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FormTable unnamed = sampleForm();
    unnamed.controls[3].role = {};
    EXPECT_DEATH(SampleDialog { std::move(unnamed) }, "in no row");
    FormTable twice = sampleForm();
    // Row 0 was the cancel button, so Ok now has two rows and Cancel none. The duplicate must be
    // the fault reported, although cancel is the first member to bind.
    twice.controls[0].role = SampleRole::Ok;
    EXPECT_DEATH(SampleDialog { std::move(twice) }, "named by two rows");
}

// The other half of the agreement: rows that no member takes, a row
// without a role among them, are named, so a row the class forgot shows.
TEST(DialogForm, RowsNoMemberTakesAreNamed)
{
    EXPECT_EQ(SampleDialog().untakenRows(), QStringList());

    // Takes one row of the table and leaves the others, so the expected list is the table's order
    // without Command1(0), ending with the added row that has no role.
    class OkOnly final : public FormDialog {
    public:
        explicit OkOnly(FormTable form)
            : FormDialog(std::move(form), TheDesktop)
        {
        }
        QPushButton& ok = control<QPushButton>(SampleRole::Ok);
    };
    FormTable extra = sampleForm();
    extra.controls.push_back(makeControl({}, ControlKind::Label, "Label3", "no role", { 0, 0, 100, 100 }));
    const OkOnly dialog(std::move(extra));
    EXPECT_EQ(dialog.untakenRows(),
        (QStringList { "Command1(1)", "Label1", "Text1", "Check1", "Label2", "Label3" }));
    EXPECT_NE(dialog.widgetFor(SampleRole::Name), nullptr);
    EXPECT_TRUE(dialog.untakenRows().contains("Text1")) << "looking a row up is not taking it";
}

TEST(DialogForm, CheckBoxClickRunsForProgramChangesToo)
{
    SampleDialog dialog;
    int clicks = 0;
    // setChecked() makes Qt emit toggled but not clicked, so the handler has to follow the change
    // of state. It must also run once for one change, not twice.
    dialog.onClick(dialog.sound, [&clicks] { ++clicks; });
    dialog.sound.setChecked(true);
    EXPECT_EQ(clicks, 1);
}

TEST(DialogForm, ScaleFormToFontFollowsTheDialogFont)
{
    SampleDialog dialog;
    QFont font = dialog.font();
    font.setPixelSize(30);
    dialog.setFont(font);
    const DesktopScreen screen {};
    // The ratio comes from the font's height in twips: at 15 twips to the pixel, a height of 36
    // pixels is passed as 540. It is an optional, so it is checked before being dereferenced.
    const auto ratio = scaleRatioFor(QFontMetrics(font).height() * screen.twipsPerPixelY());
    ASSERT_TRUE(ratio);
    scaleFormToFont(dialog);
    EXPECT_EQ(dialog.form().place.width, scaleTwips(4500, *ratio));
    // Read after scaling, so the width check at the end compares the button on screen with the
    // row's new value, not with 975.
    const TwipsRect ok = dialog.form().controls[3].place;
    EXPECT_EQ(ok, (TwipsRect { scaleTwips(1920, *ratio), scaleTwips(1440, *ratio), scaleTwips(975, *ratio),
                      scaleTwips(375, *ratio) }));
    EXPECT_EQ(dialog.form().controls[2].place.height, 285) << "a short text box keeps its height";
    EXPECT_EQ(dialog.ok.width(),
        qRound(ok.width / screen.twipsPerPixelX()));
}

TEST(DialogForm, PlaceNearOwnerMovesTheDialogOnly)
{
    QWidget owner;
    owner.move(40, 60);
    SampleDialog dialog;
    const QSize size = dialog.size();
    const PlacementMetrics metrics = placementMetricsOf(dialog);
    placeNearOwner(dialog, owner);
    EXPECT_EQ(dialog.size(), size);
    // The offset from the owner is three caption heights. With 15 twips to the pixel and a caption
    // of 24 pixels, 600 + 1080 gives 1680 twips, which is pixel 112.
    EXPECT_EQ(dialog.form().place.left, qRound(40 * metrics.twipsPerPixelX + 3 * metrics.captionPixels * metrics.twipsPerPixelX));
    EXPECT_EQ(dialog.pos().x(), qRound(dialog.form().place.left / metrics.twipsPerPixelX));

    // An owner beyond the top left would put the dialog off the screen, so both coordinates stop
    // at 0.
    owner.move(-2000, -2000);
    placeNearOwner(dialog, owner);
    EXPECT_EQ(dialog.pos(), QPoint(0, 0));
}

TEST(DialogForm, SortedDropDownKeepsItsOrder)
{
    SortedComboBox combo;
    for (const char* name : { "Mincho", "gothic", "Arial", "IPAGothic" })
        combo.addSorted(QString::fromUtf8(name));
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    // Letter case is ignored: by character code, "gothic" would come after "Mincho".
    EXPECT_EQ(items, (QStringList { "Arial", "gothic", "IPAGothic", "Mincho" }));
}

// Text boxes show stored text: paths, names, fonts. Qt's line edits cut
// what they are given at 32,767 characters unless told otherwise.
TEST(DialogForm, TextBoxesHoldTextOfAnyLength)
{
    SampleDialog dialog;
    QLineEdit* edit = &dialog.name;
    const QString stored = QString(100'000, u'名');
    edit->setText(stored);
    // Compared whole but reported by size: the texts are too long to print.
    EXPECT_EQ(edit->text().size(), stored.size());
    EXPECT_TRUE(edit->text() == stored);
    // Puts the cursor at the end without selecting, so the typed x is appended instead of
    // replacing text. Typing is tried as well as setText() because the length limit applies to
    // both.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text().size(), stored.size() + 1);
    EXPECT_TRUE(edit->text() == stored + u'x');
}

TEST(DialogForm, HasATitleBarAndCloseBoxOnly)
{
    SampleDialog dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // CustomizeWindowHint switches off the default title bar hints, so the title and close button
    // have to be asked for by name.
    for (const Qt::WindowType wanted : { Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint })
        EXPECT_TRUE(flags.testFlag(wanted)) << wanted;
    for (const Qt::WindowType unwanted : { Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
             Qt::WindowContextHelpButtonHint })
        EXPECT_FALSE(flags.testFlag(unwanted)) << unwanted;
    // Equal limits keep the user from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

// The owner in the screen's far corner pushes the dialog back from both
// edges; its frame, wherever the platform tells it, ends flush with them.
void expectFlushInTheCorner(SampleDialog& dialog)
{
    const PlacementMetrics metrics = placementMetricsOf(dialog);
    const QSize screen(qRound(metrics.screenWidth / metrics.twipsPerPixelX),
        qRound(metrics.screenHeight / metrics.twipsPerPixelY));
    QWidget owner;
    // Ten pixels from the corner leave no room for the dialog, so both its coordinates have to be
    // pulled back.
    owner.move(screen.width() - 10, screen.height() - 10);
    placeNearOwner(dialog, owner);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect frame = dialog.frameGeometry();
    // Without a frame there is nothing to measure. The skip returns from this helper alone, so
    // callers should do nothing after it that relies on the checks.
    if (frame.size() == dialog.size())
        GTEST_SKIP() << "the platform draws no frame";
    // QRect::right() is left + width - 1, hence the 1 added to reach the edge.
    EXPECT_EQ(frame.right() + 1, screen.width());
    EXPECT_EQ(frame.bottom() + 1, screen.height());
    dialog.hide();
}

TEST(DialogForm, PlaceNearOwnerEndsFlushWithTheScreenByTheShownFrame)
{
    // Shown before it is placed, so that its real frame can be measured; the next test places a
    // dialog that is not yet on screen.
    SampleDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    expectFlushInTheCorner(dialog);
}

TEST(DialogForm, PlaceNearOwnerEndsFlushWithTheScreenByThePlatformsFrameMargins)
{
    SampleDialog dialog;
    dialog.winId(); // a window the platform has framed, not shown yet
    expectFlushInTheCorner(dialog);
}

class MessageBoxFrame : public testing::TestWithParam<MessageButtons> { };

TEST_P(MessageBoxFrame, HasATitleBarAndCloseBoxOnly)
{
    // Filled in while the box is open and checked after it closes. If the callback never ran, the
    // flags would stay empty and the first three checks would fail.
    Qt::WindowFlags flags;
    whenModal([&flags](QWidget& box) {
        flags = box.windowFlags();
        box.close();
    });
    showMessageBox(nullptr, QStringLiteral("本文"), { .buttons = GetParam() }, programTitle());
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the window manager would choose the buttons";
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// Gives each parameter a readable test name in place of its index. GoogleTest wants these names
// unique, so a new value needs its own case here as well as a place in the list below.
std::string buttonRowName(const testing::TestParamInfo<MessageButtons>& row)
{
    switch (row.param) {
    case MessageButtons::Ok:
        return "Ok";
    case MessageButtons::OkCancel:
        return "OkCancel";
    case MessageButtons::YesNoCancel:
        return "YesNoCancel";
    case MessageButtons::YesNo:
        return "YesNo";
    }
    return "Other";
}

INSTANTIATE_TEST_SUITE_P(EveryButtonRow, MessageBoxFrame,
    testing::Values(MessageButtons::Ok, MessageButtons::OkCancel, MessageButtons::YesNoCancel, MessageButtons::YesNo),
    buttonRowName);

} // namespace tolve

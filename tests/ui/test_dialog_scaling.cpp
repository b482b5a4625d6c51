/*
 * Checks how scaleRatioFor and scaleForm adapt a form to the height of the font's letters. The
 * height is rounded to a whole number and divided by 180; at exactly 180 there is no ratio and the
 * form stays as it is. Otherwise the form and its controls are scaled, except for measures that
 * the kind of control holds fixed.
 */
#include "ui/ScaleFormToFont.h"
#include "ui/ControlRow.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

ControlRow row(ControlKind kind, TwipsRect place)
{
    ControlRow entry;
    entry.kind = kind;
    entry.name = QStringLiteral("Control");
    entry.place = place;
    return entry;
}

FormTable formWith(ControlRow control)
{
    FormTable form;
    form.place = { 1305, 1485, 6375, 2295 };
    form.controls.push_back(std::move(control));
    return form;
}

} // namespace

TEST(DialogScaling, LetterHeightThatRoundsTo180ChangesNothing)
{
    // Halves round to the even neighbour, so 179.5 and 180.5 both become 180 and give no ratio.
    EXPECT_FALSE(scaleRatioFor(180));
    EXPECT_FALSE(scaleRatioFor(179.5));
    EXPECT_FALSE(scaleRatioFor(180.5));
    ASSERT_TRUE(scaleRatioFor(181));
    EXPECT_FLOAT_EQ(*scaleRatioFor(181), 181.0f / 180.0f);

    FormTable form = formWith(row(ControlKind::PushButton, { 120, 240, 1335, 375 }));
    // The false result tells the caller that neither the form nor its controls were touched.
    EXPECT_FALSE(scaleForm(form, 180.5, 15));
    EXPECT_EQ(form.place, (TwipsRect { 1305, 1485, 6375, 2295 }));
    EXPECT_EQ(form.controls[0].place, (TwipsRect { 120, 240, 1335, 375 }));
}

TEST(DialogScaling, RatioOneAndAHalfRoundsHalvesToEven)
{
    FormTable form = formWith(row(ControlKind::PushButton, { 120, 240, 1335, 375 }));
    // 270 / 180 = 1.5. Width and height show the halves that go down: 1335 x 1.5 = 2002.5 gives
    // 2002 and 375 x 1.5 = 562.5 gives 562.
    ASSERT_TRUE(scaleForm(form, 270, 15));
    EXPECT_EQ(form.controls[0].place, (TwipsRect { 180, 360, 2002, 562 }));
    // 1305 x 1.5 = 1957.5 and 1485 x 1.5 = 2227.5 go to the even neighbour.
    EXPECT_EQ(form.place, (TwipsRect { 1958, 2228, 9562, 3442 }));
}

TEST(DialogScaling, KindDecidesWhichMeasuresFollow)
{
    struct Case {
        const char* what;
        ControlRow control;
        TwipsRect expected;
    };
    ControlRow autoSized = row(ControlKind::Picture, { 100, 200, 480, 480 });
    autoSized.autoSize = true;
    // Left, top and width follow the ratio in each row but the auto-sized one, which only moves.
    // The text box limit is counted in pixels before scaling: 405 / 15 = 27 keeps its height, 420
    // / 15 = 28 grows to 630.
    const Case cases[] = {
        { "text box of 27 pixels keeps its height", row(ControlKind::LineEdit, { 100, 200, 600, 405 }),
            { 150, 300, 900, 405 } },
        { "text box of 28 pixels scales its height", row(ControlKind::LineEdit, { 100, 200, 600, 420 }),
            { 150, 300, 900, 630 } },
        { "drop-down list keeps its height", row(ControlKind::SortedComboBox, { 100, 200, 600, 300 }),
            { 150, 300, 900, 300 } },
        { "drive list keeps its height", row(ControlKind::ComboBox, { 100, 200, 600, 300 }), { 150, 300, 900, 300 } },
        { "auto-sized picture keeps its size", autoSized, { 150, 300, 480, 480 } },
        { "picture box scales", row(ControlKind::Picture, { 100, 200, 480, 480 }), { 150, 300, 720, 720 } },
        { "tree view scales", row(ControlKind::TreeView, { 100, 200, 600, 300 }), { 150, 300, 900, 450 } },
    };
    for (const Case& c : cases) {
        FormTable form = formWith(c.control);
        scaleForm(form, 270, 15);
        EXPECT_EQ(form.controls[0].place, c.expected) << c.what;
    }
}

} // namespace tolve

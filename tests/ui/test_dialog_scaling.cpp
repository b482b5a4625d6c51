#include "ui/ScaleFormToFont.h"
#include "ui/ControlRow.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

ControlRow Row(ControlKind kind, TwipsRect place)
{
    ControlRow entry;
    entry.kind = kind;
    entry.name = QStringLiteral("Control");
    entry.place = place;
    return entry;
}

FormTable FormWith(ControlRow control)
{
    FormTable form;
    form.place = { 1305, 1485, 6375, 2295 };
    form.controls.push_back(std::move(control));
    return form;
}

} // namespace

TEST(DialogScaling, LetterHeightThatRoundsTo180ChangesNothing)
{
    EXPECT_FALSE(ScaleRatioFor(180));
    EXPECT_FALSE(ScaleRatioFor(179.5));
    EXPECT_FALSE(ScaleRatioFor(180.5));
    ASSERT_TRUE(ScaleRatioFor(181));
    EXPECT_FLOAT_EQ(*ScaleRatioFor(181), 181.0f / 180.0f);

    FormTable form = FormWith(Row(ControlKind::PushButton, { 120, 240, 1335, 375 }));
    EXPECT_FALSE(ScaleForm(form, 180.5, 15));
    EXPECT_EQ(form.place, (TwipsRect { 1305, 1485, 6375, 2295 }));
    EXPECT_EQ(form.controls[0].place, (TwipsRect { 120, 240, 1335, 375 }));
}

TEST(DialogScaling, RatioOneAndAHalfRoundsHalvesToEven)
{
    FormTable form = FormWith(Row(ControlKind::PushButton, { 120, 240, 1335, 375 }));
    ASSERT_TRUE(ScaleForm(form, 270, 15));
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
    ControlRow autoSized = Row(ControlKind::Picture, { 100, 200, 480, 480 });
    autoSized.autoSize = true;
    const Case cases[] = {
        { "text box of 27 pixels keeps its height", Row(ControlKind::LineEdit, { 100, 200, 600, 405 }),
            { 150, 300, 900, 405 } },
        { "text box of 28 pixels scales its height", Row(ControlKind::LineEdit, { 100, 200, 600, 420 }),
            { 150, 300, 900, 630 } },
        { "drop-down list keeps its height", Row(ControlKind::SortedComboBox, { 100, 200, 600, 300 }),
            { 150, 300, 900, 300 } },
        { "drive list keeps its height", Row(ControlKind::ComboBox, { 100, 200, 600, 300 }), { 150, 300, 900, 300 } },
        { "auto-sized picture keeps its size", autoSized, { 150, 300, 480, 480 } },
        { "picture box scales", Row(ControlKind::Picture, { 100, 200, 480, 480 }), { 150, 300, 720, 720 } },
        { "tree view scales", Row(ControlKind::TreeView, { 100, 200, 600, 300 }), { 150, 300, 900, 450 } },
    };
    for (const Case& c : cases) {
        FormTable form = FormWith(c.control);
        ScaleForm(form, 270, 15);
        EXPECT_EQ(form.controls[0].place, c.expected) << c.what;
    }
}

} // namespace tolve

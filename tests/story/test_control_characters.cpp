// Control characters in printed text (a NUL or an ESC in a story line or a
// document) have no glyph in any font. They draw as nothing and take no
// room, as on the old system; tab keeps its stops. The trace keeps the text
// as the story gave it.
#include "StoryHarness.h"

#include "base/TextEncoding.h"
#include "drawing/QtSurface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tolve {

namespace {

constexpr double Twips = 15;

struct ControlCase final {
    const char* name;
    char16_t character;
};

const ControlCase ControlCases[] {
    { "NUL", 0x00 },
    { "StartOfHeading", 0x01 },
    { "Backspace", 0x08 },
    { "VerticalTab", 0x0B },
    { "FormFeed", 0x0C },
    { "Escape", 0x1B },
    { "UnitSeparator", 0x1F },
    { "Delete", 0x7F },
    { "FirstC1", 0x80 },
    { "LastC1", 0x9F },
};

QString between(QStringView left, char16_t control, QStringView right, int count = 1)
{
    return left.toString() + QString(count, QChar(control)) + right.toString();
}

QImage printed(const QString& text, bool newLine)
{
    QtSurface page(Twips, Twips, 240, 40);
    page.printText(text, newLine);
    return page.flushedImage();
}

class ControlCharacter : public testing::TestWithParam<ControlCase> {};

} // namespace

TEST_P(ControlCharacter, DrawsAsNothingAndTakesNoRoom)
{
    const char16_t control = GetParam().character;
    const QString shown = QStringLiteral("aあB");
    const QString withControls = between(u"a", control, u"あB", 3);
    QtSurface page(Twips, Twips, 240, 40);
    EXPECT_EQ(page.textWidth(withControls), page.textWidth(shown));
    EXPECT_EQ(page.textWidth(QString(5, QChar(control))), 0);
    EXPECT_EQ(printed(withControls, true), printed(shown, true));
    EXPECT_EQ(printed(withControls, false), printed(shown, false));
}

TEST_P(ControlCharacter, AfterTextItLeavesThePrintPositionWhereTheTextEnds)
{
    const char16_t control = GetParam().character;
    QtSurface page(Twips, Twips, 240, 40);
    page.printText(between(u"ab", control, u""), false);
    EXPECT_EQ(page.printX(), page.textWidth(QStringLiteral("ab")));
}

INSTANTIATE_TEST_SUITE_P(Text, ControlCharacter, testing::ValuesIn(ControlCases),
    [](const testing::TestParamInfo<ControlCase>& param) { return std::string(param.param.name); });

TEST(ControlCharacters, TabStillAdvancesToItsStop)
{
    QtSurface page(Twips, Twips, 240, 40);
    EXPECT_GT(page.textWidth(QStringLiteral("a\tb")), page.textWidth(QStringLiteral("ab")));
    EXPECT_NE(printed(QStringLiteral("a\tb"), true), printed(QStringLiteral("ab"), true));
}

// The trace is what other tools read: it shows the line as the story holds
// it, measured as it is drawn.
TEST(ControlCharacters, TheTraceKeepsTheTextAsTheStoryGaveIt)
{
    StoryHarness story;
    const QString line = QStringLiteral("a\x1b[1mb");
    story.write(QStringLiteral("doc.txt"), encodeText(QStringLiteral("\x01\x02") + line, TextEncoding::Cp932));
    story.setStoryBytes(encodeText(line + QStringLiteral("\r\ndoc=DOC.TXT,0,5"), TextEncoding::Cp932));
    const QList<QJsonObject> texts = StoryHarness::ops(story.turn(), QStringLiteral("text"));
    ASSERT_EQ(StoryHarness::texts(texts), (QStringList { line, QStringLiteral("\x01\x02") + line }));
    const double shownWidth = story.page.textWidth(QStringLiteral("a[1mb"));
    for (const QJsonObject& text : texts)
        EXPECT_EQ(text.value(u"w").toDouble(), shownWidth);
}

} // namespace tolve

/*
 * Checks how one line of a story becomes a typed command, from the cutting of its arguments to the
 * values the command holds. Hand-written rows pin readArguments and readPosition, while two
 * LineSyntax tests walk allLineSyntax() with lines made by lineOf, so a row added to that table is
 * tested without a case of its own. The ArgumentReader test covers reads that stray from a schema.
 * The ParseCommand tests go through parsed, which checks a command's type before its fields are
 * looked at.
 */
#include "story/ParseCommand.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

// A line that parses to another type fails the test here but still yields a default Command, so
// the caller's checks run on instead of std::get throwing. Command must therefore be
// default-constructible.
template <class Command>
Command parsed(const char* line)
{
    const StoryCommand command = parseCommand(QString::fromUtf8(line));
    EXPECT_TRUE(std::holds_alternative<Command>(command)) << line;
    return std::holds_alternative<Command>(command) ? std::get<Command>(command) : Command {};
}

// texts has one entry for each argument of the kind's schema, empty where the line gives none;
// written counts what the line itself holds, which may be fewer or more.
struct ArgumentCase final {
    const char* line;
    LineKind kind;
    QStringList texts;
    qsizetype written;
};

class ArgumentTexts : public testing::TestWithParam<ArgumentCase> { };

// The line of a row with every argument given, or with none.
QString lineOf(const LineSyntax& row, bool given)
{
    QStringList arguments;
    for (std::size_t i = 0; i < row.arguments.size(); ++i)
        arguments << (given ? QStringLiteral("1") : QString());
    // Nothing is put between keyword and arguments, so a keyword that takes arguments has to bring
    // its own "=". With none given the commas stay: two arguments make "loc=,".
    return row.keyword.toString() + arguments.join(u',');
}

struct PositionCase final {
    const char* argument;
    PositionUse use;
    // Where it lands with units of 10 twips on an extent of 100, for a
    // picture 20 wide.
    float at;
};

} // namespace

TEST_P(ArgumentTexts, AreCutAtCommasTrimmedOfBlanksAndUpperCased)
{
    const ArgumentCase& test = GetParam();
    const CommandArguments read = readArguments(test.kind, QString::fromUtf8(test.line));
    QStringList texts;
    for (const CommandArgument& argument : read.arguments)
        texts << argument.text;
    EXPECT_EQ(texts, test.texts);
    EXPECT_EQ(read.written, test.written);
}

// The two counts part ways at both ends: "space=" has one written argument, an empty one, yet two
// texts, and the "hicolor" line writes 12 but keeps the single one its schema has.
INSTANTIATE_TEST_SUITE_P(Lines, ArgumentTexts,
    testing::Values(ArgumentCase { "loc= 2 ,\t3\t", LineKind::Loc, { "2", "3" }, 2 },
        // A line break or a full-width space is no padding.
        ArgumentCase { "loc=\u30002,3\n", LineKind::Loc, { "\u30002", "3\n" }, 2 },
        ArgumentCase { "font=mincho", LineKind::Font, { "MINCHO", "" }, 1 },
        ArgumentCase { "space=", LineKind::Space, { "", "" }, 1 },
        ArgumentCase { "space=,4", LineKind::Space, { "", "4" }, 2 },
        // Quotes are characters like any other; a comma inside them still cuts.
        ArgumentCase { "deffont=\"a,b\",12", LineKind::DefFont, { "\"A", "B\"" }, 3 },
        // Only the first "=" starts the arguments.
        ArgumentCase { "doc=a=b.txt,1", LineKind::Doc, { "A=B.TXT", "1", "" }, 2 },
        ArgumentCase { "hicolor=1,2,3,4,5,6,7,8,9,10,11,12", LineKind::HiColor, { "1" }, 12 },
        ArgumentCase { "loc=1;", LineKind::Loc, { "1;", "" }, 1 }));

TEST(LineSyntax, EveryRowBuildsItsCommandFromEveryArgumentOfItsSchemaInOrder)
{
    for (const LineSyntax& row : allLineSyntax()) {
        for (const bool given : { true, false }) {
            const QString line = lineOf(row, given);
            ArgumentReader reader(row.arguments, line);
            row.build(reader);
            // True only if build asked for the arguments in schema order and left none over. The
            // pass with empty arguments shows that a missing value does not cut the reading short.
            EXPECT_TRUE(reader.readAll()) << line.toStdString() << " (kind " << int(row.kind) << ")";
        }
    }
}

TEST(LineSyntax, EveryKeywordLineIsOfItsRowsKind)
{
    for (const LineSyntax& row : allLineSyntax()) {
        // A row without a keyword cannot be found by one; the lines after the loop cover empty,
        // comment and text lines by hand.
        if (row.keyword.isEmpty())
            continue;
        const QString line = lineOf(row, true);
        EXPECT_EQ(classifyLine(line), row.kind) << line.toStdString();
        // Compares addresses: syntaxOf has to hand back the table's own row, not an equal copy.
        EXPECT_EQ(&syntaxOf(line), &row) << line.toStdString();
    }
    EXPECT_EQ(classifyLine(u""), LineKind::Empty);
    EXPECT_EQ(classifyLine(u";pic=a.bmp"), LineKind::Comment);
    // One trailing blank is enough to turn the command "cls" into text.
    EXPECT_EQ(classifyLine(u"cls "), LineKind::Text);
}

TEST(ArgumentReader, AnArgumentReadOutOfOrderOrPastTheSchemaReadsAsNotGiven)
{
    // The schema of "loc" is two positions, so asking for a number first does not match it.
    const std::span<const ArgumentRule> loc = argumentsOf(LineKind::Loc);
    ArgumentReader outOfOrder(loc, u"loc=1,2");
    EXPECT_FALSE(outOfOrder.number());
    EXPECT_FALSE(outOfOrder.readAll());

    ArgumentReader past(loc, u"loc=1,2");
    EXPECT_TRUE(past.position());
    EXPECT_TRUE(past.position());
    EXPECT_TRUE(past.readAll());
    EXPECT_FALSE(past.position());
    // The same call was true two lines up: a read past the end is remembered as a fault even
    // though every argument had been read.
    EXPECT_FALSE(past.readAll());
}

TEST(Position, IsReadOnceAndLandsByItsLetterAndOffset)
{
    // For the cursor "C2" is 100 / 2 + 2 * 10 = 70; a picture is centred by its own width, (100 -
    // 20) / 2 = 40, and drops the offset. "R-1" gives 100 - 10 = 90, or 70 once the picture's 20
    // are taken off. "B3" lands at 100 - 20 + 30 = 110, past the extent, as nothing clamps it.
    const PositionCase cases[] {
        { "C2", PositionUse::CursorX, 70 },
        { "C2", PositionUse::PictureX, 40 },
        { "R-1", PositionUse::CursorX, 90 },
        { "R-1", PositionUse::PictureX, 70 },
        { "B3", PositionUse::PictureY, 110 },
        // A letter of the other axis is no letter and reads as 0.
        { "R3", PositionUse::CursorY, 0 },
        // "L" and "T" put a picture at the edge, whatever follows.
        { "L5", PositionUse::PictureX, 0 },
        { "T5", PositionUse::PictureY, 0 },
        // For the cursor they are no letter and read as 0.
        { "L5", PositionUse::CursorX, 0 },
        { "7", PositionUse::CursorY, 70 },
        { "&H2", PositionUse::PictureY, 20 },
        { "", PositionUse::PictureX, 0 },
    };
    for (const PositionCase& test : cases) {
        const Position position = readPosition(QString::fromUtf8(test.argument), test.use);
        const bool picture = test.use == PositionUse::PictureX || test.use == PositionUse::PictureY;
        const float at = picture ? position.pictureAt(10, 100, 20) : position.cursorAt(10, 100);
        EXPECT_EQ(at, test.at) << test.argument << " as use " << int(test.use);
    }
}

TEST(ParseCommand, APictureTakesItsCutOutOnlyWhenAllFourArgumentsAreGiven)
{
    // After the scale of 50 come three of the four cut-out numbers, so the cut-out is dropped
    // whole rather than filled up with a default.
    const auto whole = parsed<PictureCommand>("pic=a.bmp,r2,c,50,1,2,3");
    EXPECT_EQ(whole.unit, CommandUnit::Cells);
    EXPECT_EQ(whole.file, u"A.BMP");
    EXPECT_EQ(whole.x, (Position { Position::Anchor::End, 2, 1 }));
    // A picture's "C" takes no offset.
    EXPECT_EQ(whole.y, (Position { Position::Anchor::Middle, 0, std::nullopt }));
    EXPECT_EQ(whole.scale, 50);
    EXPECT_FALSE(whole.cutOut);

    const auto cut = parsed<PictureCommand>("vpic=a.bmp,,,,1,2,3,4");
    EXPECT_EQ(cut.unit, CommandUnit::Pixels);
    EXPECT_FALSE(cut.x);
    EXPECT_FALSE(cut.scale);
    // Has to stop the test on failure, since the next lines dereference the optional.
    ASSERT_TRUE(cut.cutOut);
    EXPECT_EQ(cut.cutOut->x, 1);
    EXPECT_EQ(cut.cutOut->height, 4);
}

TEST(ParseCommand, NumbersReadByTheOneRuleAndAMissingOneIsNoneOrItsDefault)
{
    // "&h" marks hexadecimal, so "&h10" is 16; "12abc" reads up to the first character that is no
    // digit; "x" was given but holds no number and reads as 0, not as none.
    const auto frame = parsed<FrameCommand>("frame=&h10,12abc,x");
    EXPECT_EQ(frame.width, 16);
    EXPECT_EQ(frame.height, 12);
    EXPECT_EQ(frame.centered, 0);

    const auto space = parsed<SpaceCommand>("space=,2.5");
    EXPECT_FALSE(space.character);
    EXPECT_EQ(space.line, 2.5);

    // A document without a place starts at the corner.
    const auto document = parsed<DocumentCommand>("doc=a.txt");
    EXPECT_EQ(document.file, u"A.TXT");
    EXPECT_EQ(document.x, 0);
    EXPECT_EQ(document.y, 0);
}

TEST(ParseCommand, NamesAreUpperCasedAndEveryCommandReadsItsArgumentsInOrder)
{
    const auto base = parsed<DefFontCommand>("deffont=ms gothic,16");
    EXPECT_EQ(base.name, u"MS GOTHIC");
    EXPECT_EQ(base.size, 16);
    const auto font = parsed<FontCommand>("font=,14");
    EXPECT_FALSE(font.name);
    EXPECT_EQ(font.size, 14);
    const auto background = parsed<BackgroundCommand>("backpic=tile.bmp,25");
    EXPECT_EQ(background.file, u"TILE.BMP");
    EXPECT_EQ(background.scale, 25);
    EXPECT_EQ(parsed<HiColorCommand>("hicolor=1").enabled, 1);
    EXPECT_FALSE(parsed<HiColorCommand>("hicolor=").enabled);
    const auto cursor = parsed<CursorCommand>("loc=c2");
    EXPECT_EQ(cursor.unit, CommandUnit::Cells);
    EXPECT_EQ(cursor.x, (Position { Position::Anchor::Middle, 2, 1 }));
    EXPECT_FALSE(cursor.y);
}

TEST(ParseCommand, ColorsKeepTheirLowTwentyFourBitsAndAMissingOneIsNone)
{
    // Colors are hexadecimal without a prefix. 1ffffff loses its bit above the low 24 and becomes
    // FFFFFF; the empty argument is none, while "zz" was given and reads as 0.
    const auto color = parsed<ColorCommand>("color=1ffffff,,zz,ff");
    EXPECT_EQ(color.back, BgrColor(0xFFFFFF));
    EXPECT_FALSE(color.fore);
    EXPECT_EQ(color.back256, BgrColor(0));
    EXPECT_EQ(color.fore256, BgrColor(0xFF));
}

TEST(ParseCommand, TextLinesContinueAfterASemicolonAndCommandsDoNot)
{
    const auto text = parsed<TextCommand>("ab;");
    // The semicolon stays in the text; continues merely reports it.
    EXPECT_EQ(text.text, u"ab;");
    EXPECT_TRUE(text.continues);
    // "txt=" lets a story print a line that would otherwise be taken for a command.
    const auto explicitText = parsed<TextCommand>("txt=loc=1");
    EXPECT_EQ(explicitText.text, u"loc=1");
    EXPECT_FALSE(explicitText.continues);
    // An empty line is of kind Empty to classifyLine, yet its command is a TextCommand.
    EXPECT_FALSE(parsed<TextCommand>("").continues);
    EXPECT_TRUE(parsed<PageBreakCommand>("///").storyEnds);
    EXPECT_FALSE(parsed<PageBreakCommand>("//").storyEnds);
    // The results are dropped on purpose: the check is the one on the type inside parsed.
    parsed<CommentLine>(";pic=a.bmp");
    parsed<ClearPageCommand>("cls");
    EXPECT_EQ(parsed<CursorCommand>("vloc=,b").y, (Position { Position::Anchor::End, 0, 1 }));
}

} // namespace tolve

/*
 * Holds the script's syntax as one table, with a row for each kind of line: its keyword, its
 * argument rules and the function that builds its command. syntaxOf finds the row for a line, and
 * the other lookups read the same table by kind, so recognition, argument lists and building
 * cannot drift apart. The table is built and checked at compile time, and the spans handed out
 * point into static storage. The colour readers at the end turn hex text into numbers.
 */
#include "story/ScriptSyntax.h"

#include "base/Numbers.h"
#include "story/ArgumentReader.h"

#include <array>

namespace tolve {

namespace {

constexpr ArgumentRule HiColorArgs[] { { ArgumentKind::Number, "switch" } };
constexpr ArgumentRule FrameArgs[] {
    { ArgumentKind::Number, "window width" },
    { ArgumentKind::Number, "window height" },
    { ArgumentKind::Number, "centre flag" },
};
constexpr ArgumentRule DefFontArgs[] { { ArgumentKind::Name, "font name" }, { ArgumentKind::Number, "font size" } };
constexpr ArgumentRule ColorArgs[] {
    { ArgumentKind::Color, "back colour" },
    { ArgumentKind::Color, "text colour" },
    { ArgumentKind::Color, "back colour for 256 colours" },
    { ArgumentKind::Color, "text colour for 256 colours" },
};
// Shared by "pic=" and "vpic=", which differ in unit only. The PictureX and PictureY uses let "C",
// "L" and "T" stand without a number, unlike the cursor uses in LocArgs.
constexpr ArgumentRule PicArgs[] {
    { ArgumentKind::PictureFile, "picture file" },
    { ArgumentKind::Position, "x position", PositionUse::PictureX },
    { ArgumentKind::Position, "y position", PositionUse::PictureY },
    { ArgumentKind::Scale, "scale" },
    { ArgumentKind::Number, "source x" },
    { ArgumentKind::Number, "source y" },
    { ArgumentKind::Number, "source width" },
    { ArgumentKind::Number, "source height" },
};
constexpr ArgumentRule BackPicArgs[] { { ArgumentKind::PictureFile, "picture file" }, { ArgumentKind::Scale, "scale" } };
// A document without a place starts at the page's corner.
constexpr ArgumentRule DocArgs[] {
    { ArgumentKind::File, "text file" },
    { .kind = ArgumentKind::Number, .meaning = "x position", .absent = 0.0 },
    { .kind = ArgumentKind::Number, .meaning = "y position", .absent = 0.0 },
};
constexpr ArgumentRule LocArgs[] {
    { ArgumentKind::Position, "x position", PositionUse::CursorX },
    { ArgumentKind::Position, "y position", PositionUse::CursorY },
};
constexpr ArgumentRule FontArgs[] { { ArgumentKind::Name, "font name" }, { ArgumentKind::Number, "size" } };
constexpr ArgumentRule SpaceArgs[] {
    { ArgumentKind::Number, "character spacing" },
    { ArgumentKind::Number, "line spacing" },
};

// The text keeps its closing ";" here; the code that prints a continuing text removes it, so
// stripping it here as well would lose a real character.
StoryCommand plainText(ArgumentReader& reader)
{
    return TextCommand { .text = reader.line().toString(), .continues = reader.line().endsWith(u';') };
}

StoryCommand explicitText(ArgumentReader& reader)
{
    // Testing the whole line is the same as testing the text: the keyword ends in "=", so a final
    // ";" can only come from what follows it.
    return TextCommand { .text = explicitTextOf(reader.line()).toString(), .continues = reader.line().endsWith(u';') };
}

PictureCommand picture(CommandUnit unit, ArgumentReader& reader)
{
    // Braced initialisers are evaluated from left to right, and each call takes the next argument
    // from the reader. x and y are read by the same call and told apart by order alone, so these
    // calls must follow the order of PicArgs. The same holds for every builder that reads several
    // arguments.
    return PictureCommand {
        .unit = unit,
        .file = reader.file(ArgumentKind::PictureFile),
        .x = reader.position(),
        .y = reader.position(),
        .scale = reader.number(ArgumentKind::Scale),
        .cutOut = reader.cutOut(),
    };
}

CursorCommand cursor(CommandUnit unit, ArgumentReader& reader)
{
    return CursorCommand { .unit = unit, .x = reader.position(), .y = reader.position() };
}

// Indexed by LineKind; the keywords among them in the order the
// interpreter tests them, and no line can match two.
constexpr std::array Rows {
    LineSyntax { LineKind::Empty, {}, false, {}, [](ArgumentReader&) -> StoryCommand { return TextCommand {}; } },
    LineSyntax { LineKind::Comment, {}, false, {}, [](ArgumentReader&) -> StoryCommand { return CommentLine {}; } },
    LineSyntax { LineKind::HiColor, u"hicolor=", false, HiColorArgs,
        [](ArgumentReader& r) -> StoryCommand { return HiColorCommand { .enabled = r.number() }; } },
    LineSyntax { LineKind::Frame, u"frame=", false, FrameArgs,
        [](ArgumentReader& r) -> StoryCommand {
            return FrameCommand { .width = r.number(), .height = r.number(), .centered = r.number() };
        } },
    LineSyntax { LineKind::DefFont, u"deffont=", false, DefFontArgs,
        [](ArgumentReader& r) -> StoryCommand {
            return DefFontCommand { .name = r.text(ArgumentKind::Name), .size = r.number() };
        } },
    LineSyntax { LineKind::PageBreak, u"//", true, {},
        [](ArgumentReader&) -> StoryCommand { return PageBreakCommand { .storyEnds = false }; } },
    LineSyntax { LineKind::EndMark, u"///", true, {},
        [](ArgumentReader&) -> StoryCommand { return PageBreakCommand { .storyEnds = true }; } },
    LineSyntax { LineKind::Cls, u"cls", true, {}, [](ArgumentReader&) -> StoryCommand { return ClearPageCommand {}; } },
    LineSyntax { LineKind::Color, u"color=", false, ColorArgs,
        [](ArgumentReader& r) -> StoryCommand {
            // Four identical calls: the order of ColorArgs alone says which colour is which, the
            // ordinary pair first and the 256-colour pair after it.
            return ColorCommand { .back = r.color(), .fore = r.color(), .back256 = r.color(), .fore256 = r.color() };
        } },
    LineSyntax { LineKind::Pic, u"pic=", false, PicArgs,
        [](ArgumentReader& r) -> StoryCommand { return picture(CommandUnit::Cells, r); } },
    LineSyntax { LineKind::VPic, u"vpic=", false, PicArgs,
        [](ArgumentReader& r) -> StoryCommand { return picture(CommandUnit::Pixels, r); } },
    LineSyntax { LineKind::BackPic, u"backpic=", false, BackPicArgs,
        [](ArgumentReader& r) -> StoryCommand {
            return BackgroundCommand { .file = r.file(ArgumentKind::PictureFile),
                .scale = r.number(ArgumentKind::Scale) };
        } },
    LineSyntax { LineKind::Doc, u"doc=", false, DocArgs,
        [](ArgumentReader& r) -> StoryCommand {
            return DocumentCommand {
                .file = r.file(ArgumentKind::File), .x = r.numberOrAbsent(), .y = r.numberOrAbsent()
            };
        } },
    LineSyntax { LineKind::Loc, u"loc=", false, LocArgs,
        [](ArgumentReader& r) -> StoryCommand { return cursor(CommandUnit::Cells, r); } },
    LineSyntax { LineKind::VLoc, u"vloc=", false, LocArgs,
        [](ArgumentReader& r) -> StoryCommand { return cursor(CommandUnit::Pixels, r); } },
    LineSyntax { LineKind::ExplicitText, u"txt=", false, {}, explicitText },
    LineSyntax { LineKind::Font, u"font=", false, FontArgs,
        [](ArgumentReader& r) -> StoryCommand {
            return FontCommand { .name = r.text(ArgumentKind::Name), .size = r.number() };
        } },
    LineSyntax { LineKind::Space, u"space=", false, SpaceArgs,
        [](ArgumentReader& r) -> StoryCommand {
            return SpaceCommand { .character = r.number(), .line = r.number() };
        } },
    LineSyntax { LineKind::Text, {}, false, {}, plainText },
};

// rowOf indexes Rows by kind without a search, so a row out of place would give a line another
// kind's command. This also rejects a row without a builder, which would be a call through a null
// pointer.
constexpr bool rowsFollowTheirKinds()
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (Rows[i].kind != LineKind(i) || !Rows[i].build)
            return false;
    }
    // A kind missing in the middle shifts the rows after it and fails in the loop; this catches
    // rows missing at the end, since Text is the last kind.
    return Rows.back().kind == LineKind::Text;
}
static_assert(rowsFollowTheirKinds(), "every line kind has its row, at its place");

// The rows between the comment and plain text are the keywords.
constexpr std::size_t FirstKeyword = std::size_t(LineKind::Comment) + 1;
// Text is 18 and FirstKeyword is 2, which leaves 16 keywords. A new keyword kind must therefore
// stand between Comment and Text in LineKind to be tested at all.
constexpr std::size_t KeywordCount = std::size_t(LineKind::Text) - FirstKeyword;
constexpr std::span<const LineSyntax> KeywordRows = std::span(Rows).subspan<FirstKeyword, KeywordCount>();

// A separate array because allKeywords returns a span of plain views, which needs them side by
// side in storage that lasts.
constexpr auto KeywordTexts = [] {
    std::array<QStringView, KeywordCount> texts {};
    for (std::size_t i = 0; i < KeywordCount; ++i)
        texts[i] = KeywordRows[i].keyword;
    return texts;
}();

// There is no range check: kind must be one of the enumerators.
const LineSyntax& rowOf(LineKind kind)
{
    return Rows[std::size_t(kind)];
}

} // namespace

const LineSyntax& syntaxOf(QStringView line)
{
    // Must come first, since front() needs at least one character.
    if (line.isEmpty())
        return rowOf(LineKind::Empty);
    // Tested before the keywords and plain text, so a line holding just ";" is a comment and not
    // an empty text that continues.
    if (line.front() == u';')
        return rowOf(LineKind::Comment);
    for (const LineSyntax& row : KeywordRows) {
        // Whole-line keywords need an exact match: "///" is not taken for "//", and "cls" with a
        // space after it falls through to plain text. The others match by their start, so "vpic="
        // never matches "pic=".
        if (row.wholeLine ? line == row.keyword : line.startsWith(row.keyword))
            return row;
    }
    // Whatever matched nothing is printed as text, including a keyword in other letter case such
    // as "Pic=".
    return rowOf(LineKind::Text);
}

std::span<const LineSyntax> allLineSyntax()
{
    return Rows;
}

LineKind classifyLine(QStringView line)
{
    return syntaxOf(line).kind;
}

QStringView keywordOf(LineKind kind)
{
    return rowOf(kind).keyword;
}

std::span<const ArgumentRule> argumentsOf(LineKind kind)
{
    return rowOf(kind).arguments;
}

std::span<const QStringView> allKeywords()
{
    return KeywordTexts;
}

QStringView explicitTextOf(QStringView line)
{
    // The line must begin with "txt=": the first four characters are cut off unchecked, and
    // sliced() requires that they exist.
    return line.sliced(keywordOf(LineKind::ExplicitText).size());
}

BgrColor readColor(QStringView argument)
{
    // An argument without leading hex digits gives 0, which is black. "12345678" keeps 345678, and
    // "FF" is pure red because red is the lowest byte.
    return readColorDigits(argument).value_or(0) & 0xFFFFFF;
}

std::optional<uint32_t> readColorDigits(QStringView argument)
{
    uint32_t value = 0;
    int digits = 0;
    for (const QChar c : argument) {
        const int digit = hexDigit(c);
        // Reading stops at the first character that is no hex digit, so "1G2" gives 1. Eight
        // digits fill the 32 bits; a ninth would push the first one out.
        if (digit < 0 || digits == 8)
            break;
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 16 + 15 = 31.
        value = (value << 4) | uint32_t(digit);
        ++digits;
    }
    // Keeps "0", a real colour value, apart from an argument that holds no colour, which readColor
    // alone would turn into the same 0.
    if (digits == 0)
        return std::nullopt;
    return value;
}

} // namespace tolve

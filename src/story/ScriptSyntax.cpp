/*
 * Classifies story lines by one table that ties a keyword to its line kind, its way of matching
 * and the arguments it takes. classifyLine walks the table to find the kind; keywordOf and
 * argumentsOf go back from a kind to the same entry, so the three cannot disagree. Colour
 * arguments are read here as well. The tables are constant, so no call depends on an earlier one.
 */
#include "story/ScriptSyntax.h"

#include "base/Numbers.h"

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
// Shared by "pic=" and "vpic=", so a change here reaches both; the unit they place in is not part
// of these rules.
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

struct Keyword final {
    LineKind kind;
    QStringView text;
    // True when the line must equal text, false when it need only start with it: "//" is a page
    // break, but "//a" is plain text.
    bool wholeLine;
    // In the order a line gives them.
    std::span<const ArgumentRule> arguments = {};
};

// In the order the interpreter tests them; no line can match two.
constexpr std::array Keywords {
    Keyword { LineKind::HiColor, u"hicolor=", false, HiColorArgs },
    Keyword { LineKind::Frame, u"frame=", false, FrameArgs },
    Keyword { LineKind::DefFont, u"deffont=", false, DefFontArgs },
    Keyword { LineKind::PageBreak, u"//", true },
    Keyword { LineKind::EndMark, u"///", true },
    Keyword { LineKind::Cls, u"cls", true },
    Keyword { LineKind::Color, u"color=", false, ColorArgs },
    Keyword { LineKind::Pic, u"pic=", false, PicArgs },
    Keyword { LineKind::VPic, u"vpic=", false, PicArgs },
    Keyword { LineKind::BackPic, u"backpic=", false, BackPicArgs },
    Keyword { LineKind::Doc, u"doc=", false, DocArgs },
    Keyword { LineKind::Loc, u"loc=", false, LocArgs },
    Keyword { LineKind::VLoc, u"vloc=", false, LocArgs },
    Keyword { LineKind::ExplicitText, u"txt=", false },
    Keyword { LineKind::Font, u"font=", false, FontArgs },
    Keyword { LineKind::Space, u"space=", false, SpaceArgs },
};

// The bare texts are copied out of the entries at compile time, because allKeywords hands out a
// span and that needs them side by side.
constexpr auto KeywordTexts = [] {
    std::array<QStringView, Keywords.size()> texts {};
    for (std::size_t i = 0; i < Keywords.size(); ++i)
        texts[i] = Keywords[i].text;
    return texts;
}();

} // namespace

LineKind classifyLine(QStringView line)
{
    // Tested first because front() needs a character to look at.
    if (line.isEmpty())
        return LineKind::Empty;
    if (line.front() == u';')
        return LineKind::Comment;
    for (const Keyword& keyword : Keywords) {
        if (keyword.wholeLine ? line == keyword.text : line.startsWith(keyword.text))
            return keyword.kind;
    }
    // A near miss lands here too, such as "cls " with a trailing blank or "PIC=" in capitals.
    return LineKind::Text;
}

QStringView keywordOf(LineKind kind)
{
    for (const Keyword& keyword : Keywords) {
        if (keyword.kind == kind)
            return keyword.text;
    }
    return {};
}

// An empty span can mean a kind outside the table or a listed one without arguments, such as
// "cls".
std::span<const ArgumentRule> argumentsOf(LineKind kind)
{
    for (const Keyword& keyword : Keywords) {
        if (keyword.kind == kind)
            return keyword.arguments;
    }
    return {};
}

std::span<const QStringView> allKeywords()
{
    return KeywordTexts;
}

// Drops the length of "txt=" without checking the text, so the line must already be classified as
// ExplicitText; a bare "txt=" gives an empty view.
QStringView explicitTextOf(QStringView line)
{
    return line.sliced(keywordOf(LineKind::ExplicitText).size());
}

// Text that does not begin with a hex digit reads as 0, which is black. "1FF8000" is read as
// 0x1FF8000 and keeps 0xFF8000.
Rgb readColor(QStringView argument)
{
    return readColorDigits(argument).value_or(0) & 0xFFFFFF;
}

std::optional<uint32_t> readColorDigits(QStringView argument)
{
    uint32_t value = 0;
    int digits = 0;
    for (const QChar c : argument) {
        const int digit = hexDigit(c);
        // Eight digits fill the 32 bits, so a ninth would push the first one out. "12G4" stops at
        // the G and gives 0x12.
        if (digit < 0 || digits == 8)
            break;
        value = (value << 4) | uint32_t(digit);
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

} // namespace tolve

#pragma once

#include "drawing/Color.h"
#include "story/CommandSchema.h"
#include "story/StoryCommand.h"

#include <QStringView>
#include <optional>
#include <span>

namespace tolve {

// How a story line is classified. Keywords are compared exactly, at the
// first character of the line, with their "=" included.
enum class LineKind {
    Empty,
    Comment,
    HiColor,
    Frame,
    DefFont,
    PageBreak,
    EndMark,
    Cls,
    Color,
    Pic,
    VPic,
    BackPic,
    Doc,
    Loc,
    VLoc,
    ExplicitText,
    Font,
    Space,
    Text,
};

class ArgumentReader;

// One row of the script's syntax: how a line of its kind is recognised,
// the arguments it takes and the typed command it builds. Every kind has
// exactly one row, so no kind goes without a command.
struct LineSyntax final {
    LineKind kind;
    // The keyword as written in a story ("pic=", "cls", ...), or an empty
    // view for kinds that have none.
    QStringView keyword;
    // Whether the keyword is the whole line rather than its start.
    bool wholeLine = false;
    // The arguments the command takes, in the order a line gives them.
    std::span<const ArgumentRule> arguments = {};
    // Reads every one of arguments, in order, into the line's command.
    StoryCommand (*build)(ArgumentReader& reader) = nullptr;
};

// The row of the line's kind.
const LineSyntax& syntaxOf(QStringView line);

// Every row, in the order of LineKind.
std::span<const LineSyntax> allLineSyntax();

LineKind classifyLine(QStringView line);

// The keyword of a command kind as written in a story ("pic=", "cls", ...),
// or an empty view for kinds that have none.
QStringView keywordOf(LineKind kind);

// The arguments a command takes, in the order a line gives them; none for
// kinds that take none.
std::span<const ArgumentRule> argumentsOf(LineKind kind);

// Every keyword as written in a story, in the order lines are tested.
std::span<const QStringView> allKeywords();

// The text after "txt=" of an explicit text line.
QStringView explicitTextOf(QStringView line);

// A colour argument: up to eight hex digits, red in the lowest byte. Values
// above FFFFFF keep their low 24 bits.
BgrColor readColor(QStringView argument);

// The value of a colour argument's leading hex digits before the low 24 bits
// are kept, or nothing when it does not begin with a hex digit.
std::optional<uint32_t> readColorDigits(QStringView argument);

} // namespace tolve

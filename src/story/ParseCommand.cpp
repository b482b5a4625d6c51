/*
 * Turns one script line into a typed command. parseCommand() classifies the line and, for a kind
 * that takes arguments, builds an ArgumentReader, whose constructor has readArguments() pair the
 * pieces after the "=" with the schema's rules. The reader then hands them out one at a time
 * through a single cursor, so every case has to read its arguments in schema order. Text lines
 * bypass the reader and keep their case and blanks.
 */
#include "story/ParseCommand.h"

#include "base/Numbers.h"

namespace tolve {

namespace {

bool isBlank(QChar c)
{
    // Only blanks count as padding, as they did for the script's authors.
    return c == u' ' || c == u'\t';
}

// Upper-casing here is what lets later code compare position letters with capitals alone: " c+2 "
// becomes "C+2". A piece of blanks alone ends with start equal to end and gives an empty text,
// which counts as not given.
QString argumentText(QStringView piece)
{
    qsizetype start = 0;
    qsizetype end = piece.size();
    while (start < end && isBlank(piece[start]))
        ++start;
    while (end > start && isBlank(piece[end - 1]))
        --end;
    return piece.sliced(start, end - start).toString().toUpper();
}

// Hands out a command's arguments in the schema's order, each read as its
// kind, so that no command reads an argument by its place.
class ArgumentReader final {
public:
    // The list has an entry for every argument of the schema even when the line gives fewer, so
    // reading past what was written still finds a rule.
    ArgumentReader(LineKind kind, QStringView line)
        : m_arguments(readArguments(kind, line).arguments)
    {
    }

    std::optional<QString> text(ArgumentKind kind)
    {
        const CommandArgument& argument = next(kind);
        if (!argument.isGiven())
            return std::nullopt;
        return argument.text;
    }

    // Unlike text(), an argument left out comes back as an empty string, so the caller has to test
    // for that itself.
    QString file(ArgumentKind kind) { return next(kind).text; }

    std::optional<double> number(ArgumentKind kind = ArgumentKind::Number)
    {
        // The schema's default stands in only for an argument not given; a given one goes through
        // readNumber() whatever it holds.
        const CommandArgument& argument = next(kind);
        if (!argument.isGiven())
            return argument.rule.absent;
        return readNumber(argument.text);
    }

    // A number whose schema says what a missing one reads as.
    double numberOrAbsent()
    {
        const std::optional<double> value = number();
        // Calling this for an argument whose rule has no default is a mistake in the schema or the
        // caller; where asserts are compiled out it reads as 0.
        Q_ASSERT(value);
        return value.value_or(0);
    }

    std::optional<Rgb> color()
    {
        const CommandArgument& argument = next(ArgumentKind::Color);
        if (!argument.isGiven())
            return std::nullopt;
        return readColor(argument.text);
    }

    // Four numbers that count only together.
    std::optional<CutOut> cutOut()
    {
        // All four are taken before any is tested, so the cursor moves past the whole group even
        // when one is missing and the result is empty.
        const std::optional<double> x = number();
        const std::optional<double> y = number();
        const std::optional<double> width = number();
        const std::optional<double> height = number();
        if (!(x && y && width && height))
            return std::nullopt;
        return CutOut { *x, *y, *width, *height };
    }

private:
    const CommandArgument& next(ArgumentKind kind)
    {
        // The kind is checked in debug builds only. Elsewhere a read out of order would silently
        // take its neighbour's text, so a change to the schema's order must be made in the reads
        // too.
        Q_ASSERT(m_next < m_arguments.size() && m_arguments[m_next].rule.kind == kind);
        return m_arguments[m_next++];
    }

    QList<CommandArgument> m_arguments;
    qsizetype m_next = 0;
};

PictureCommand readPicture(CommandUnit unit, QStringView line)
{
    ArgumentReader reader(unit == CommandUnit::Cells ? LineKind::Pic : LineKind::VPic, line);
    // Initializers in braces run from left to right, so the order of these fields is the order the
    // arguments are read in. The other commands built from a reader depend on the same.
    return PictureCommand {
        .unit = unit,
        .file = reader.file(ArgumentKind::PictureFile),
        .x = reader.text(ArgumentKind::Position),
        .y = reader.text(ArgumentKind::Position),
        .scale = reader.number(ArgumentKind::Scale),
        .cutOut = reader.cutOut(),
    };
}

CursorCommand readCursor(CommandUnit unit, QStringView line)
{
    ArgumentReader reader(unit == CommandUnit::Cells ? LineKind::Loc : LineKind::VLoc, line);
    return CursorCommand {
        .unit = unit,
        .x = reader.text(ArgumentKind::Position),
        .y = reader.text(ArgumentKind::Position),
    };
}

} // namespace

CommandArguments readArguments(LineKind kind, QStringView line)
{
    CommandArguments read;
    // Every slot is laid out empty first, so a line without "=" still returns the full list, with
    // written left at 0.
    for (const ArgumentRule& rule : argumentsOf(kind))
        read.arguments.append(CommandArgument { rule, QString() });
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return read;
    const QStringView text = line.sliced(equals + 1);
    // Counts pieces, not filled arguments: "loc=3,4,5" fills two slots and gives 3, while "loc="
    // gives 1.
    read.written = text.count(u',') + 1;
    qsizetype index = 0;
    // Empty pieces are kept, so in "loc=,7" the 7 stays the second argument.
    for (const QStringView piece : text.tokenize(u',')) {
        if (index >= read.arguments.size())
            break;
        read.arguments[index++].text = argumentText(piece);
    }
    return read;
}

StoryCommand parseCommand(QStringView line)
{
    const LineKind kind = classifyLine(line);
    switch (kind) {
    case LineKind::Empty:
        return TextCommand {};
    case LineKind::Comment:
        return CommentLine {};
    case LineKind::HiColor: {
        ArgumentReader reader(kind, line);
        return HiColorCommand { .enabled = reader.number() };
    }
    case LineKind::Frame: {
        ArgumentReader reader(kind, line);
        return FrameCommand { .width = reader.number(), .height = reader.number(), .centred = reader.number() };
    }
    case LineKind::DefFont: {
        ArgumentReader reader(kind, line);
        return DefFontCommand { .name = reader.text(ArgumentKind::Name), .size = reader.number() };
    }
    case LineKind::PageBreak:
        return PageBreakCommand { .storyEnds = false };
    case LineKind::EndMark:
        return PageBreakCommand { .storyEnds = true };
    case LineKind::Cls:
        return ClearPageCommand {};
    case LineKind::Color: {
        ArgumentReader reader(kind, line);
        return ColorCommand {
            .back = reader.color(), .fore = reader.color(), .back256 = reader.color(), .fore256 = reader.color()
        };
    }
    case LineKind::Pic:
        return readPicture(CommandUnit::Cells, line);
    case LineKind::VPic:
        return readPicture(CommandUnit::Pixels, line);
    case LineKind::BackPic: {
        ArgumentReader reader(kind, line);
        return BackgroundCommand { .file = reader.file(ArgumentKind::PictureFile),
            .scale = reader.number(ArgumentKind::Scale) };
    }
    case LineKind::Doc: {
        ArgumentReader reader(kind, line);
        return DocumentCommand {
            .file = reader.file(ArgumentKind::File), .x = reader.numberOrAbsent(), .y = reader.numberOrAbsent()
        };
    }
    case LineKind::Loc:
        return readCursor(CommandUnit::Cells, line);
    case LineKind::VLoc:
        return readCursor(CommandUnit::Pixels, line);
    case LineKind::ExplicitText:
        // The closing ";" stays in the text; whoever prints the command has to drop it when
        // continues is set.
        return TextCommand { .text = explicitTextOf(line).toString(), .continues = line.endsWith(u';') };
    case LineKind::Font: {
        ArgumentReader reader(kind, line);
        return FontCommand { .name = reader.text(ArgumentKind::Name), .size = reader.number() };
    }
    case LineKind::Space: {
        ArgumentReader reader(kind, line);
        return SpaceCommand { .character = reader.number(), .line = reader.number() };
    }
    // Plain text leaves the switch and is returned whole below, exactly as the line was written.
    case LineKind::Text:
        break;
    }
    return TextCommand { .text = line.toString(), .continues = line.endsWith(u';') };
}

} // namespace tolve

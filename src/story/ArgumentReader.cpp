/*
 * Splits the text after a command line's first "=" at its commas, sets the pieces beside the
 * command's rules and hands them out as typed values. The constructor does all the splitting. Each
 * typed read then goes through next(), which moves on by one argument only when the kind asked for
 * is the kind the rule has, so a command must read in the schema's order.
 */
#include "story/ArgumentReader.h"

#include "base/Numbers.h"
#include "story/ScriptSyntax.h"

namespace tolve {

namespace {

bool isBlank(QChar c)
{
    // Only blanks count as padding, as they did for the script's authors.
    return c == u' ' || c == u'\t';
}

QString argumentText(QStringView piece)
{
    qsizetype start = 0;
    qsizetype end = piece.size();
    while (start < end && isBlank(piece[start]))
        ++start;
    while (end > start && isBlank(piece[end - 1]))
        --end;
    // A piece of nothing but blanks comes out empty here, which isGiven() takes as not given.
    return piece.sliced(start, end - start).toString().toUpper();
}

} // namespace

CommandArguments readArguments(std::span<const ArgumentRule> rules, QStringView line)
{
    CommandArguments read;
    // Most lines are text and take nothing; they are not searched for "=".
    if (rules.empty())
        return read;
    read.arguments.reserve(qsizetype(rules.size()));
    for (const ArgumentRule& rule : rules)
        read.arguments.append(CommandArgument { rule, QString() });
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return read;
    const QStringView text = line.sliced(equals + 1);
    read.written = text.count(u',') + 1;
    qsizetype index = 0;
    for (const QStringView piece : text.tokenize(u',')) {
        // Pieces beyond the rules are dropped, though written has counted them; arguments beyond
        // the pieces keep their empty text.
        if (index >= read.arguments.size())
            break;
        read.arguments[index++].text = argumentText(piece);
    }
    return read;
}

ArgumentReader::ArgumentReader(std::span<const ArgumentRule> rules, QStringView line)
    : m_line(line)
    , m_arguments(readArguments(rules, line).arguments)
{
}

std::optional<QString> ArgumentReader::text(ArgumentKind kind)
{
    const CommandArgument& argument = next(kind);
    if (!argument.isGiven())
        return std::nullopt;
    return argument.text;
}

std::optional<double> ArgumentReader::number(ArgumentKind kind)
{
    const CommandArgument& argument = next(kind);
    if (!argument.isGiven())
        return argument.rule.absent;
    return readNumber(argument.text);
}

std::optional<BgrColor> ArgumentReader::color()
{
    const CommandArgument& argument = next(ArgumentKind::Color);
    if (!argument.isGiven())
        return std::nullopt;
    return readColor(argument.text);
}

std::optional<Position> ArgumentReader::position()
{
    const CommandArgument& argument = next(ArgumentKind::Position);
    if (!argument.isGiven())
        return std::nullopt;
    return readPosition(argument.text, argument.rule.position);
}

std::optional<CutOut> ArgumentReader::cutOut()
{
    // All four are read before one is tested. Stopping at the first missing one would leave the
    // rest unread, and the next read would get one of them.
    const std::optional<double> x = number();
    const std::optional<double> y = number();
    const std::optional<double> width = number();
    const std::optional<double> height = number();
    if (!(x && y && width && height))
        return std::nullopt;
    return CutOut { *x, *y, *width, *height };
}

const CommandArgument& ArgumentReader::next(ArgumentKind kind)
{
    // A mismatch leaves m_next in place but sets m_misread for good, so readAll() stays false even
    // when later reads match.
    if (m_next >= m_arguments.size() || m_arguments[m_next].rule.kind != kind) {
        m_misread = true;
        return m_none;
    }
    return m_arguments[m_next++];
}

} // namespace tolve

#pragma once

#include "drawing/Color.h"
#include "story/CommandSchema.h"
#include "story/StoryCommand.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <span>

namespace tolve {

// One argument of a command line beside what the schema says of it. The
// text is the piece between commas after the line's first "=", blanks
// (spaces and tabs only) trimmed and upper-cased; empty where it is not
// given.
struct CommandArgument final {
    ArgumentRule rule;
    QString text;

    bool isGiven() const { return !text.isEmpty(); }
};

struct CommandArguments final {
    // One for every argument the command takes, in order.
    QList<CommandArgument> arguments;
    // How many pieces the line gives, those past the tenth too.
    qsizetype written = 0;
};

// The arguments of a line whose command takes rules, as the interpreter
// reads them.
CommandArguments readArguments(std::span<const ArgumentRule> rules, QStringView line);

// Hands out a command's arguments in the schema's order, each read as its
// kind, so that no command reads an argument by its place. One read out of
// order or past the schema reads as not given, and says so in readAll().
class ArgumentReader final {
public:
    ArgumentReader(std::span<const ArgumentRule> rules, QStringView line);

    QStringView line() const { return m_line; }

    std::optional<QString> text(ArgumentKind kind);
    QString file(ArgumentKind kind) { return next(kind).text; }
    std::optional<double> number(ArgumentKind kind = ArgumentKind::Number);
    // A number whose schema says what a missing one reads as.
    double numberOrAbsent() { return number().value_or(0); }
    std::optional<BgrColor> color();
    std::optional<Position> position();
    // Four numbers that count only together.
    std::optional<CutOut> cutOut();

    // Whether every argument of the schema was read, each once and as its
    // kind.
    bool readAll() const { return !m_misread && m_next == m_arguments.size(); }

private:
    const CommandArgument& next(ArgumentKind kind);

    QStringView m_line;
    QList<CommandArgument> m_arguments;
    qsizetype m_next = 0;
    bool m_misread = false;
    CommandArgument m_none { ArgumentRule { ArgumentKind::Name, "" }, QString() };
};

} // namespace tolve

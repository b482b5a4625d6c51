#pragma once

#include "story/CommandSchema.h"
#include "story/ScriptSyntax.h"
#include "story/StoryCommand.h"

#include <QList>
#include <QString>
#include <QStringView>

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

// The arguments of a line of kind kind, as the interpreter reads them.
CommandArguments readArguments(LineKind kind, QStringView line);

// The line as a typed command.
StoryCommand parseCommand(QStringView line);

} // namespace tolve

/*
 * Reads a line by its syntax's argument list, either into plain arguments or through the syntax
 * row's builder into a command.
 */
#include "story/ParseCommand.h"

namespace tolve {

CommandArguments readArguments(LineKind kind, QStringView line)
{
    return readArguments(argumentsOf(kind), line);
}

StoryCommand parseCommand(QStringView line)
{
    const LineSyntax& syntax = syntaxOf(line);
    ArgumentReader reader(syntax.arguments, line);
    return syntax.build(reader);
}

} // namespace tolve

#pragma once

#include "story/ArgumentReader.h"
#include "story/ScriptSyntax.h"
#include "story/StoryCommand.h"

#include <QStringView>

namespace tolve {

// The arguments of a line of kind kind, as the interpreter reads them.
CommandArguments readArguments(LineKind kind, QStringView line);

// The line as a typed command, built by its kind's row of the syntax.
StoryCommand parseCommand(QStringView line);

} // namespace tolve

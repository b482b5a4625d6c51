#pragma once

#include "lint/CheckFinding.h"
#include "story/ParseCommand.h"
#include "story/ScriptSyntax.h"

#include <QStringView>

namespace tolve {

// Whether a command line gives the arguments its command reads: pieces
// after the last one it reads (up to the tenth; those past it have a
// finding of their own), a line that gives none of them, and a cut-out
// given in part, which the interpreter drops whole.
void checkArgumentUse(LineKind kind, QStringView line, const CommandArguments& read, const FindingSink& report,
    qint64 lineNumber);

} // namespace tolve

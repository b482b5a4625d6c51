/*
 * Parses one line into a command variant, whose held type selects the runCommand overload that
 * carries it out.
 */
#include "story/RunLine.h"

#include "story/Commands.h"
#include "story/ParseCommand.h"
#include "story/Pictures.h"
#include "story/PrintText.h"

#include <variant>

namespace tolve {

void runLine(PagePass& pass, const QString& line)
{
    std::visit([&pass](const auto& command) { runCommand(pass, command); }, parseCommand(line));
}

} // namespace tolve

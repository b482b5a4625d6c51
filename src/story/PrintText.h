#pragma once

#include "story/StoryCommand.h"

namespace tolve {

struct PagePass;

// Prints one text at the text cursor. A text that continues drops its last
// character (the ";") and the next text goes on on the same line.
void runCommand(PagePass& pass, const TextCommand& command);

} // namespace tolve

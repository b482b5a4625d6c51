/*
 * Declares one runCommand overload for each command type, so the type of the argument picks the
 * handler. They share one PagePass, and what a command changes there holds for those run after it.
 */
#pragma once

#include "story/StoryCommand.h"

namespace tolve {

// Declared only, since references need no more.
struct PagePass;

// Carries out one command of a page.
void runCommand(PagePass& pass, const CommentLine& command);
void runCommand(PagePass& pass, const PageBreakCommand& command);
void runCommand(PagePass& pass, const ClearPageCommand& command);
void runCommand(PagePass& pass, const HiColorCommand& command);
void runCommand(PagePass& pass, const FrameCommand& command);
void runCommand(PagePass& pass, const DefFontCommand& command);
void runCommand(PagePass& pass, const ColorCommand& command);
void runCommand(PagePass& pass, const DocumentCommand& command);
void runCommand(PagePass& pass, const FontCommand& command);
void runCommand(PagePass& pass, const SpaceCommand& command);
void runCommand(PagePass& pass, const CursorCommand& command);

} // namespace tolve

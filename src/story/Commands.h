#pragma once

#include "story/StoryCommand.h"

#include <QString>

namespace tolve {

class Surface;
struct PagePass;
struct PictureRect;

// Carries out one line of a page, whatever its kind.
void runLine(PagePass& pass, const QString& line);

// Readies the page for its first line: the picture the page before drew
// in 256-colour mode erased, the base font set.
void startPage(PagePass& pass);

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
// Prints one text at the text cursor. A text that continues drops its last
// character (the ";") and the next text goes on on the same line.
void runCommand(PagePass& pass, const TextCommand& command);
// "pic=" (units CellX, CellY) and "vpic=" (units twipsPerPixelX,
// twipsPerPixelY); in 256-colour mode only the picture whose turn it is gets
// drawn.
void runCommand(PagePass& pass, const PictureCommand& command);
// "backpic=": covers the page with tiles of a picture, in every pass.
void runCommand(PagePass& pass, const BackgroundCommand& command);

// Fills exactly the pixels the copy of a picture placed at rect covered,
// with the page's back colour.
void erasePicture(Surface& page, const PictureRect& rect, float twipsPerPixelX, float twipsPerPixelY);

} // namespace tolve

#pragma once

#include "story/StoryCommand.h"

namespace tolve {

class Surface;
struct PagePass;
struct PictureRect;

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

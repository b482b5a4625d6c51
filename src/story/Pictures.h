#pragma once

class Surface;
struct PagePass;
struct PictureRect;

// "pic=" (units CellX, CellY) and "vpic=" (units tx, ty) on the current
// line, whose text the caller passes in; in 256-colour mode only the picture
// whose turn it is gets drawn.
void DrawPicture(PagePass& pass, const class QString& line, float unitX, float unitY);

// "backpic=": covers the page with tiles of a picture, in every pass.
void TileBackground(PagePass& pass, const class QString& line);

// Fills exactly the pixels the copy of a picture placed at rect covered,
// with the page's back colour.
void ErasePicture(Surface& page, const PictureRect& rect, float tx, float ty);

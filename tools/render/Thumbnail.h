#pragma once

#include <QSize>

namespace tolve {

class HeadlessViewer;
struct HeadlessSetup;
struct RenderOptions;

// The size of a page's thumbnail: fitted into a square of side pixels with
// its aspect kept. A thumbnail only ever shrinks: a page that fits already
// keeps its own size. No side is ever 0.
QSize thumbnailSize(QSize page, int side);

// Draws the first page of the viewer's story and writes it, fitted into the
// options' thumbnail square, as a PNG file in one step: on failure no file
// is left where it was to go. The process's exit status.
int writeThumbnail(HeadlessViewer& viewer, const RenderOptions& options);

// Bounds the drawing of a thumbnail side pixels large: the page at no more
// resolution than the thumbnail can show (a page of ordinary size is drawn
// as it is), pictures decoded at no more than that, and only files inside
// the story's own folder tree read.
void limitForThumbnail(HeadlessSetup& setup, int side);

} // namespace tolve

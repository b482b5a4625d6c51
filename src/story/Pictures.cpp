#include "story/Commands.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "drawing/LoadedPicture.h"
#include "drawing/Surface.h"
#include "story/PagePass.h"
#include "story/PictureCache.h"
#include "story/Positions.h"

#include <QList>
#include <QRect>
#include <cmath>

namespace tolve {

namespace {

// Pixel values are 16-bit in the copy calls; keeping them there also keeps
// every later product far from overflowing.
int toPixels(double value)
{
    return roundToInt16(value);
}

// Where a copy puts the edge of a picture placed at twips.
int pixelOf(float twips, float twipsPerPixel)
{
    return toPixels(pixelsFromTwips(twips, twipsPerPixel));
}

bool loadPictureFile(PagePass& pass, const StoryReference& picture)
{
    LoadedPicture& load = pass.load;
    const FolderConfinement* confinement = pass.files.confinement();
    if (PictureCache* pictures = pass.environment.pictures) {
        load.setImage(picture.path, pictures->load(picture.path, picture.stamp, confinement));
        return !load.isEmpty();
    }
    return load.load(picture.path, confinement);
}

// Loads the picture a command names; its path, or none when there is none
// to draw.
QString loadNamedPicture(PagePass& pass, const QString& file)
{
    const StoryReference picture = pass.files.locate(file);
    if (picture.path.isEmpty())
        return {};
    if (!loadPictureFile(pass, picture)) {
        pass.readFailed = true;
        return {};
    }
    return picture.path;
}

// Takes the turn of a picture line in 256-colour mode; true when this pass
// is the one to draw it.
bool takePictureTurn(PagePass& pass)
{
    if (!pass.look().color256)
        return true;
    const bool mine = pass.pictureIndex == pass.state.pictureTurn;
    if (pass.state.pictureTurn < pass.pictureIndex)
        pass.morePictures = true;
    if (pass.pictureIndex < INT16_MAX)
        ++pass.pictureIndex;
    return mine;
}

} // namespace

void runCommand(PagePass& pass, const PictureCommand& command)
{
    if (!takePictureTurn(pass))
        return;
    const QString picture = loadNamedPicture(pass, command.file);
    if (picture.isEmpty())
        return;
    pass.printed.addPicture(picture);
    const bool cells = command.unit == CommandUnit::Cells;
    const float unitX = cells ? pass.cellX : pass.twipsPerPixelX;
    const float unitY = cells ? pass.cellY : pass.twipsPerPixelY;

    const LoadedPicture& load = pass.load;
    const std::optional<CutOut>& cut = command.cutOut;
    const bool scaled = command.scale.has_value();
    float w = cut ? float(cut->width * pass.twipsPerPixelX) : float(load.widthTwips());
    float h = cut ? float(cut->height * pass.twipsPerPixelY) : float(load.heightTwips());
    const float s = scaled ? float(*command.scale / 100) : 1.0f;
    if (scaled) {
        w *= s;
        h *= s;
    }

    const Surface& page = pass.page;
    const float x = command.x.value_or(Position {}).pictureAt(unitX, page.pageWidth(), w);
    const float y = command.y.value_or(Position {}).pictureAt(unitY, page.pageHeight(), h);
    pass.state.lastPicture = PictureRect { x, y, x + w, y + h };

    const int px = pixelOf(x, pass.twipsPerPixelX);
    const int py = pixelOf(y, pass.twipsPerPixelY);
    int sx = 0;
    int sy = 0;
    int sw = toPixels(pixelsFromTwips(load.widthTwips(), double(pass.twipsPerPixelX)));
    int sh = toPixels(pixelsFromTwips(load.heightTwips(), double(pass.twipsPerPixelY)));
    if (cut) {
        sx = toPixels(cut->x);
        sy = toPixels(cut->y);
        sw = toPixels(cut->width);
        sh = toPixels(cut->height);
    }
    Surface& target = pass.page;
    if (scaled)
        target.stretchPicture(px, py, toPixels(sw * double(s)), toPixels(sh * double(s)), load, sx, sy, sw, sh);
    else
        target.copyPicture(px, py, sw, sh, load, sx, sy);
}

void erasePicture(Surface& page, const PictureRect& rect, float twipsPerPixelX, float twipsPerPixelY)
{
    // The copy starts at the rounded corner and is as wide as the rounded
    // placed size, so rounding the far edge on its own could miss a column
    // or take one of the neighbour's.
    const QRect drawn(pixelOf(rect.x1, twipsPerPixelX), pixelOf(rect.y1, twipsPerPixelY),
        pixelOf(rect.x2 - rect.x1, twipsPerPixelX), pixelOf(rect.y2 - rect.y1, twipsPerPixelY));
    if (drawn.isEmpty())
        return;
    // The box takes its edges in: the last column and row the copy drew.
    page.fillBox(drawn.left() * double(twipsPerPixelX), drawn.top() * double(twipsPerPixelY),
        drawn.right() * double(twipsPerPixelX), drawn.bottom() * double(twipsPerPixelY), page.backColor());
}

namespace {

// A page of more tiles than this is copied in blocks of tiles put together
// once: a tiny tile on a large page would otherwise take hundreds of
// thousands of copies for one line. Below it every tile is its own copy, as
// stories and the trace expect.
constexpr double MaxTilesPerPage = 65536;
// Blocks are made so that about this many go across and down the page.
constexpr int MaxTilesPerSide = 32;

// The tiles of a page along both sides: how many, how far apart (pixels,
// with fractions when scaled) and how large each one is copied.
struct TileGrid final {
    int columns = 0;
    int rows = 0;
    double stepX = 0;
    double stepY = 0;
    int tileWidth = 0;
    int tileHeight = 0;
};

// Where the tiles of one side start, rounded as each tile's own copy would
// be, as far as they start on the page.
QList<int> tilePlaces(double step, int count, int extent)
{
    QList<int> places;
    for (int k = 0; k < count; ++k) {
        const int place = toPixels(step * k);
        if (place >= extent)
            break;
        places.append(place);
    }
    return places;
}

// The places from first on, for at most count tiles, counted from the first.
QList<int> placesFrom(const QList<int>& places, qsizetype first, qsizetype count)
{
    QList<int> offsets = places.mid(first, count);
    const int origin = offsets.front();
    for (int& offset : offsets)
        offset -= origin;
    return offsets;
}

qsizetype perBlock(qsizetype tiles)
{
    return (tiles + MaxTilesPerSide - 1) / MaxTilesPerSide;
}

// A whole step puts every block's tiles at the same offsets, so one block
// serves the whole side. A fractional one does not: its places are rounded
// one by one, so across the page one band holds every column, and down the
// page each block is laid out afresh from that band.
void tileInBlocks(PagePass& pass, const TileGrid& grid)
{
    Surface& page = pass.page;
    const int pageWidth = toPixels(page.pageWidth() / pass.twipsPerPixelX);
    const int pageHeight = toPixels(page.pageHeight() / pass.twipsPerPixelY);
    const QList<int> lefts = tilePlaces(grid.stepX, grid.columns, pageWidth);
    const QList<int> tops = tilePlaces(grid.stepY, grid.rows, pageHeight);
    if (lefts.isEmpty() || tops.isEmpty())
        return;
    const bool wholeStepY = grid.stepY == std::floor(grid.stepY);
    const qsizetype across = grid.stepX == std::floor(grid.stepX) ? perBlock(lefts.size()) : lefts.size();
    const qsizetype down = perBlock(tops.size());

    LoadedPicture band = pass.load;
    band.repeat(placesFrom(lefts, 0, across), { 0 }, grid.tileWidth, grid.tileHeight, pageWidth, pageHeight);
    const int bandWidth = band.size().width();
    const int bandHeight = band.size().height();
    LoadedPicture block = band;
    for (qsizetype first = 0; first < tops.size(); first += down) {
        if (first == 0 || !wholeStepY) {
            block = band;
            block.repeat({ 0 }, placesFrom(tops, first, down), bandWidth, bandHeight, pageWidth,
                pageHeight - tops[first]);
        }
        for (qsizetype k = 0; k < lefts.size(); k += across)
            page.copyPicture(lefts[k], tops[first], block.size().width(), block.size().height(), block, 0, 0);
    }
}

} // namespace

void runCommand(PagePass& pass, const BackgroundCommand& command)
{
    const QString picture = loadNamedPicture(pass, command.file);
    if (picture.isEmpty())
        return;

    const LoadedPicture& load = pass.load;
    const bool scaled = command.scale.has_value();
    const float s = scaled ? float(*command.scale / 100) : 1.0f;
    // A tile of no size would need endless tiles; such a scale draws nothing.
    if (!(s > 0))
        return;
    const double tw = load.widthTwips() * s;
    const double th = load.heightTwips() * s;
    Surface& page = pass.page;
    const double nx = std::floor(page.pageWidth() / tw);
    const double ny = std::floor(page.pageHeight() / th);
    const int sw = toPixels(load.widthTwips() / pass.twipsPerPixelX);
    const int sh = toPixels(load.heightTwips() / pass.twipsPerPixelY);
    if (!(nx >= 0 && ny >= 0) || sw <= 0 || sh <= 0)
        return;
    // Tiles that round to no pixel at all would only cost time.
    if (scaled && (toPixels(sw * double(s)) <= 0 || toPixels(sh * double(s)) <= 0))
        return;
    pass.printed.addPicture(picture);
    if ((nx + 1) * (ny + 1) > MaxTilesPerPage) {
        const double stepX = scaled ? sw * double(s) : sw;
        const double stepY = scaled ? sh * double(s) : sh;
        tileInBlocks(pass, TileGrid { int(nx) + 1, int(ny) + 1, stepX, stepY, toPixels(stepX), toPixels(stepY) });
        return;
    }

    for (int j = 0; j <= int(ny); ++j) {
        for (int k = 0; k <= int(nx); ++k) {
            if (scaled) {
                page.stretchPicture(toPixels(sw * double(s) * k), toPixels(sh * double(s) * j), toPixels(sw * double(s)),
                    toPixels(sh * double(s)), load, 0, 0, sw, sh);
            } else {
                page.copyPicture(sw * k, sh * j, sw, sh, load, 0, 0);
            }
        }
    }
}

} // namespace tolve

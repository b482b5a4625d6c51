#include "story/Pictures.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "drawing/LoadSurface.h"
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
int ToPixels(double value)
{
    return RoundToInt16(value);
}

// Where a copy puts the edge of a picture placed at twips.
int PixelOf(float twips, float twipsPerPixel)
{
    return ToPixels(PixelsFromTwips(twips, twipsPerPixel));
}

bool LoadPictureFile(PagePass& pass, const StoryReference& picture)
{
    LoadSurface& load = pass.host.load;
    if (pass.session.pictures()) {
        load.setImage(picture.path, pass.session.pictures()->Load(picture.path, picture.stamp));
        return !load.isEmpty();
    }
    return load.Load(picture.path);
}

// Loads the picture a command names; false when there is none to draw.
bool loadNamedPicture(PagePass& pass, const QString& file)
{
    const StoryReference picture = pass.Locate(file);
    return !picture.path.isEmpty() && LoadPictureFile(pass, picture);
}

// Takes the turn of a picture line in 256-colour mode; true when this pass
// is the one to draw it.
bool TakePictureTurn(PagePass& pass)
{
    const StorySession& session = pass.session;
    if (!session.colour256())
        return true;
    const bool mine = pass.pictureIndex == session.pictureTurn();
    if (session.pictureTurn() < pass.pictureIndex)
        pass.morePictures = true;
    if (pass.pictureIndex < INT16_MAX)
        ++pass.pictureIndex;
    return mine;
}

} // namespace

void runCommand(PagePass& pass, const PictureCommand& command)
{
    if (!TakePictureTurn(pass))
        return;
    if (!loadNamedPicture(pass, command.file))
        return;
    const bool cells = command.unit == CommandUnit::Cells;
    const float unitX = cells ? pass.CellX : pass.tx;
    const float unitY = cells ? pass.CellY : pass.ty;

    const LoadSurface& load = pass.host.load;
    const std::optional<CutOut>& cut = command.cutOut;
    const bool scaled = command.scale.has_value();
    float w = cut ? float(cut->width * pass.tx) : float(load.WidthTwips());
    float h = cut ? float(cut->height * pass.ty) : float(load.HeightTwips());
    const float s = scaled ? float(*command.scale / 100) : 1.0f;
    if (scaled) {
        w *= s;
        h *= s;
    }

    const Surface& page = pass.host.page;
    const float x = PictureX(command.x.value_or(QString()), unitX, page.pageWidth(), w);
    const float y = PictureY(command.y.value_or(QString()), unitY, page.pageHeight(), h);
    pass.session.setLastPicture(PictureRect { x, y, x + w, y + h });

    const int px = PixelOf(x, pass.tx);
    const int py = PixelOf(y, pass.ty);
    int sx = 0;
    int sy = 0;
    int sw = ToPixels(PixelsFromTwips(load.WidthTwips(), double(pass.tx)));
    int sh = ToPixels(PixelsFromTwips(load.HeightTwips(), double(pass.ty)));
    if (cut) {
        sx = ToPixels(cut->x);
        sy = ToPixels(cut->y);
        sw = ToPixels(cut->width);
        sh = ToPixels(cut->height);
    }
    Surface& target = pass.host.page;
    if (scaled)
        target.stretchPicture(px, py, ToPixels(sw * double(s)), ToPixels(sh * double(s)), load, sx, sy, sw, sh);
    else
        target.copyPicture(px, py, sw, sh, load, sx, sy);
}

void ErasePicture(Surface& page, const PictureRect& rect, float tx, float ty)
{
    // The copy starts at the rounded corner and is as wide as the rounded
    // placed size, so rounding the far edge on its own could miss a column
    // or take one of the neighbour's.
    const QRect drawn(PixelOf(rect.x1, tx), PixelOf(rect.y1, ty), PixelOf(rect.x2 - rect.x1, tx),
        PixelOf(rect.y2 - rect.y1, ty));
    if (drawn.isEmpty())
        return;
    // The box takes its edges in: the last column and row the copy drew.
    page.fillBox(drawn.left() * double(tx), drawn.top() * double(ty), drawn.right() * double(tx),
        drawn.bottom() * double(ty), page.backColor());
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
QList<int> TilePlaces(double step, int count, int extent)
{
    QList<int> places;
    for (int k = 0; k < count; ++k) {
        const int place = ToPixels(step * k);
        if (place >= extent)
            break;
        places.append(place);
    }
    return places;
}

// The places from first on, for at most count tiles, counted from the first.
QList<int> PlacesFrom(const QList<int>& places, qsizetype first, qsizetype count)
{
    QList<int> offsets = places.mid(first, count);
    const int origin = offsets.front();
    for (int& offset : offsets)
        offset -= origin;
    return offsets;
}

qsizetype PerBlock(qsizetype tiles)
{
    return (tiles + MaxTilesPerSide - 1) / MaxTilesPerSide;
}

// A whole step puts every block's tiles at the same offsets, so one block
// serves the whole side. A fractional one does not: its places are rounded
// one by one, so across the page one band holds every column, and down the
// page each block is laid out afresh from that band.
void TileInBlocks(PagePass& pass, const TileGrid& grid)
{
    Surface& page = pass.host.page;
    const int pageWidth = ToPixels(page.pageWidth() / pass.tx);
    const int pageHeight = ToPixels(page.pageHeight() / pass.ty);
    const QList<int> lefts = TilePlaces(grid.stepX, grid.columns, pageWidth);
    const QList<int> tops = TilePlaces(grid.stepY, grid.rows, pageHeight);
    if (lefts.isEmpty() || tops.isEmpty())
        return;
    const bool wholeStepY = grid.stepY == std::floor(grid.stepY);
    const qsizetype across = grid.stepX == std::floor(grid.stepX) ? PerBlock(lefts.size()) : lefts.size();
    const qsizetype down = PerBlock(tops.size());

    LoadSurface band = pass.host.load;
    band.repeat(PlacesFrom(lefts, 0, across), { 0 }, grid.tileWidth, grid.tileHeight, pageWidth, pageHeight);
    const int bandWidth = band.size().width();
    const int bandHeight = band.size().height();
    LoadSurface block = band;
    for (qsizetype first = 0; first < tops.size(); first += down) {
        if (first == 0 || !wholeStepY) {
            block = band;
            block.repeat({ 0 }, PlacesFrom(tops, first, down), bandWidth, bandHeight, pageWidth,
                pageHeight - tops[first]);
        }
        for (qsizetype k = 0; k < lefts.size(); k += across)
            page.copyPicture(lefts[k], tops[first], block.size().width(), block.size().height(), block, 0, 0);
    }
}

} // namespace

void runCommand(PagePass& pass, const BackgroundCommand& command)
{
    if (!loadNamedPicture(pass, command.file))
        return;

    const LoadSurface& load = pass.host.load;
    const bool scaled = command.scale.has_value();
    const float s = scaled ? float(*command.scale / 100) : 1.0f;
    // A tile of no size would need endless tiles; such a scale draws nothing.
    if (!(s > 0))
        return;
    const double tw = load.WidthTwips() * s;
    const double th = load.HeightTwips() * s;
    Surface& page = pass.host.page;
    const double nx = std::floor(page.pageWidth() / tw);
    const double ny = std::floor(page.pageHeight() / th);
    const int sw = ToPixels(load.WidthTwips() / pass.tx);
    const int sh = ToPixels(load.HeightTwips() / pass.ty);
    if (!(nx >= 0 && ny >= 0) || sw <= 0 || sh <= 0)
        return;
    // Tiles that round to no pixel at all would only cost time.
    if (scaled && (ToPixels(sw * double(s)) <= 0 || ToPixels(sh * double(s)) <= 0))
        return;
    if ((nx + 1) * (ny + 1) > MaxTilesPerPage) {
        const double stepX = scaled ? sw * double(s) : sw;
        const double stepY = scaled ? sh * double(s) : sh;
        TileInBlocks(pass, TileGrid { int(nx) + 1, int(ny) + 1, stepX, stepY, ToPixels(stepX), ToPixels(stepY) });
        return;
    }

    for (int j = 0; j <= int(ny); ++j) {
        for (int k = 0; k <= int(nx); ++k) {
            if (scaled) {
                page.stretchPicture(ToPixels(sw * double(s) * k), ToPixels(sh * double(s) * j), ToPixels(sw * double(s)),
                    ToPixels(sh * double(s)), load, 0, 0, sw, sh);
            } else {
                page.copyPicture(sw * k, sh * j, sw, sh, load, 0, 0);
            }
        }
    }
}

} // namespace tolve

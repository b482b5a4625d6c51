/*
 * These tests run a story's picture lines through StoryHarness: a test writes image files and a
 * few lines, takes turns, and checks the drawing operations returned, the pixels of the page or
 * the state left in the session. Copies are recorded in pixels, while boxes and the last picture's
 * rectangle are in twips, 15 to the pixel here. A turn changes both page and session, so the page
 * must be read after the turn it is to show. The tile and erasing tests build a reference image
 * and compare it with the page pixel by pixel. The last test drives PictureCache without a story.
 */
#include "StoryHarness.h"

#include "base/Numbers.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// Encodes through an in-memory file. The buffer writes into the byte array, so the array is
// declared first and outlives it.
QByteArray bitmapOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A picture of w x h pixels: red at the top-left pixel, the rest in colour.
QByteArray bitmap(int width, int height, QRgb fill, QImage::Format format = QImage::Format_RGB32)
{
    // Drawn in RGB32 and converted last, because setPixel takes a colour only in such formats; in
    // a mono or indexed image it would take an index into the colour table.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    // The one odd pixel marks the picture's origin, so a test can tell a copy that starts at the
    // right place from one that is shifted.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    return bitmapOf(image.convertToFormat(format));
}

// Builds the operation expected from a turn. Objects are compared whole, so the keys must be
// exactly those of a recorded copy once its file name is taken out.
QJsonObject copy(int x, int y, int w, int h, int sx, int sy, int sw, int sh, bool stretch)
{
    return QJsonObject { { "op", "copy" }, { "x", x }, { "y", y }, { "w", w }, { "h", h }, { "sx", sx },
        { "sy", sy }, { "sw", sw }, { "sh", sh }, { "stretch", stretch } };
}

// The copy operations of a turn without their file names.
QList<QJsonObject> copiesIn(StoryHarness& story)
{
    // This takes a turn itself: a second call does not look at the same operations again but draws
    // the next pass or page.
    QList<QJsonObject> copies = StoryHarness::ops(story.turn(), "copy");
    // The file is recorded with its path, which the expected objects leave out.
    for (QJsonObject& copy : copies)
        copy.remove("file");
    return copies;
}

} // namespace

// A centred picture starts at (640 - 40) / 2 = 300 and (480 - 20) / 2 = 230, and at 200 percent at
// (640 - 80) / 2 = 280. Offsets after R and B count in cells: 600 - 2 * 8 = 584 and 460 - 16 =
// 444, while those after L and T have no effect. Plain numbers are cells for "pic=", so 100,50
// gives 800,800, and pixels for "vpic=".
TEST(Pictures, PlacementScalingAndCutOut)
{
    // The cases also fix some less obvious rules: a scale of 100 still counts as stretching, a
    // cut-out with its last number left out is ignored as a whole, a cut-out is aligned by its own
    // size (640 - 8 = 632), and 2.5 and 3.5 round to the even neighbours 2 and 4.
    struct Case {
        const char* line;
        QJsonObject copy;
    };
    // A 40 x 20 picture on a 640 x 480 surface; cells are 8 x 16 pixels.
    const Case cases[] = {
        { "pic=P.BMP", copy(0, 0, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,C,C", copy(300, 230, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,R,B", copy(600, 460, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,r-2,b-1", copy(584, 444, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,L99,T99", copy(0, 0, 40, 20, 0, 0, 40, 20, false) },
        { "vpic=p.bmp,100,50", copy(100, 50, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,100,50", copy(800, 800, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,,5", copy(0, 80, 40, 20, 0, 0, 40, 20, false) },
        { "pic=p.bmp,,,50", copy(0, 0, 20, 10, 0, 0, 40, 20, true) },
        { "pic=p.bmp,,,100", copy(0, 0, 40, 20, 0, 0, 40, 20, true) },
        { "pic=p.bmp,C,C,200", copy(280, 220, 80, 40, 0, 0, 40, 20, true) },
        { "pic=p.bmp,0,0,,10,5,8,4", copy(0, 0, 8, 4, 10, 5, 8, 4, false) },
        { "pic=p.bmp,R,B,,10,5,8,4", copy(632, 476, 8, 4, 10, 5, 8, 4, false) },
        { "pic=p.bmp,0,0,50,10,5,8,4", copy(0, 0, 4, 2, 10, 5, 8, 4, true) },
        { "pic=p.bmp,0,0,,10,5,8", copy(0, 0, 40, 20, 0, 0, 40, 20, false) },
        { "vpic=p.bmp,2.5,3.5", copy(2, 4, 40, 20, 0, 0, 40, 20, false) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A failed ASSERT returns from the function it stands in. Inside the lambda that ends this
        // case only, and the loop goes on to the next one.
        [&] {
            // A new harness for each case keeps the cursor, the page and the last picture of one
            // case out of the next.
            StoryHarness story;
            story.write("p.bmp", bitmap(40, 20, qRgb(0, 0, 255)));
            story.setStory({ c.line });
            const auto copies = copiesIn(story);
            ASSERT_EQ(copies.size(), 1) << c.line;
            EXPECT_EQ(copies[0], c.copy) << c.line << ": " << QJsonDocument(copies[0]).toJson().toStdString();
            EXPECT_EQ(story.session.state().lastPicture.has_value(), true);
        }();
    }
}

// The picture covers the pixels 100 to 139 across and 50 to 69 down, so 139,69 is its last pixel
// and 140,70 the first one outside, still white. The recorded rectangle is in twips: 100 * 15 =
// 1500 and 50 * 15 = 750, with 40 * 15 = 600 and 20 * 15 = 300 added for the far corner.
TEST(Pictures, PixelsArriveAndLastPicRectIsRecorded)
{
    StoryHarness story;
    story.write("p.bmp", bitmap(40, 20, qRgb(0, 0, 255)));
    story.setStory({ "vpic=p.bmp,100,50" });
    story.turn();
    const QImage& page = story.page.flushedImage();
    EXPECT_EQ(page.pixel(100, 50), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(139, 69), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(140, 70), qRgb(255, 255, 255));
    const PictureRect rect = story.session.state().lastPicture.value();
    EXPECT_EQ(rect.x1, 1500);
    EXPECT_EQ(rect.y1, 750);
    EXPECT_EQ(rect.x2, 1500 + 600);
    EXPECT_EQ(rect.y2, 750 + 300);
}

// The count in a direction is the page size divided by the tile size, rounded down, plus one. A
// width of 100 gives 6 + 1 = 7 columns. A width of 64 divides 640 exactly and still gives 10 + 1 =
// 11, the last column starting right at the page's edge. At 50 percent the tile is 50 wide, which
// makes 12 + 1 = 13.
TEST(Pictures, TileCounts)
{
    struct Case {
        int width;
        int height;
        const char* line;
        int columns;
        int rows;
    };
    const Case cases[] = {
        { 100, 100, "backpic=t.bmp", 7, 5 },
        { 64, 100, "backpic=t.bmp", 11, 5 },
        { 100, 100, "backpic=t.bmp,50", 13, 10 },
        { 4, 4, "backpic=t.bmp", 161, 121 }, // small tiles are still one copy each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        [&] {
            StoryHarness story;
            story.write("t.bmp", bitmap(c.width, c.height, qRgb(0, 128, 0)));
            story.setStory({ c.line });
            const auto copies = copiesIn(story);
            ASSERT_EQ(copies.size(), c.columns * c.rows) << c.line;
            const QJsonObject& last = copies.back();
            // A comma in the line means that a scale is given. The halving below fits because 50
            // is the only scale in the table; a case with another one needs its own sizes here.
            const bool scaled = QByteArray(c.line).contains(',');
            const int tileWidth = scaled ? c.width / 2 : c.width;
            const int tileHeight = scaled ? c.height / 2 : c.height;
            // The last copy recorded has to be the bottom right tile, so its place checks the step
            // between tiles as well as their number.
            EXPECT_EQ(last.value("x").toInt(), (c.columns - 1) * tileWidth);
            EXPECT_EQ(last.value("y").toInt(), (c.rows - 1) * tileHeight);
            EXPECT_EQ(last.value("stretch").toBool(), scaled);
            EXPECT_EQ(story.session.state().lastPicture.has_value(), false); // tiles are no picture turn
        }();
    }
}

namespace {

// A background of more tiles than are copied one by one.
struct ManyTiles final {
    // Also used as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    int percent; // 0: not scaled
    // The page size is in pixels. It has to be large enough for the tiles to pass the count where
    // blocks begin: 801 x 599 gives 401 * 200 = 80200 tiles.
    int pageWidth;
    int pageHeight;
};

// GoogleTest finds this by the argument's type. Without it the bytes of the struct would be
// printed, and they hold an address that can differ between runs.
void PrintTo(const ManyTiles& tiles, std::ostream* out)
{
    *out << tiles.name;
}

// A tile of 2 x 3 pixels, each pixel its own colour.
QImage smallTile()
{
    // The six colours differ from each other and from the grey laid under the tiles, so a tile
    // shifted by one pixel, a gap or a wrong overlap shows up in the comparison.
    QImage tile(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x)
            tile.setPixel(x, y, qRgb(x * 200, y * 100, 50));
    }
    return tile;
}

// The page drawn with every tile its own copy, at the places and sizes
// stated for tiles: each rounded from the scaled tile size times its index.
QImage tiledOneByOne(const QString& file, const ManyTiles& tiles, QRgb under)
{
    QtSurface page(15, 15, tiles.pageWidth, tiles.pageHeight);
    page.fillBox(0, 0, page.pageWidth(), page.pageHeight(), under);
    LoadedPicture tile(15, 15);
    tile.load(file);
    // The scale is narrowed to float on purpose of matching places: 0.7 as a float lies slightly
    // below 0.7, so row 15 starts at 3 * 0.7 * 15 = 31.4999995 and rounds to 31, where an exact
    // 31.5 would round to the even 32.
    const float s = tiles.percent > 0 ? float(tiles.percent / 100.0) : 1.0f;
    const int sw = tile.image().width();
    const int sh = tile.image().height();
    // Both sides are in twips. For 640 pixels at 50 percent this is 9600 / (30 * 0.5) = 640, and
    // as the loops include the last index, 641 columns are drawn.
    const int nx = int(std::floor(page.pageWidth() / (tile.widthTwips() * s)));
    const int ny = int(std::floor(page.pageHeight() / (tile.heightTwips() * s)));
    // The order of drawing matters: where rounded tiles overlap, the later one covers the earlier,
    // so rows go from top to bottom and tiles from left to right.
    for (int j = 0; j <= ny; ++j) {
        for (int k = 0; k <= nx; ++k) {
            if (tiles.percent > 0) {
                // Place and size are rounded separately, and that is where gaps and overlaps come
                // from. Taking the place as index times rounded size would close them and drift
                // away from the stated places.
                page.stretchPicture(int(roundHalfEven(sw * double(s) * k)), int(roundHalfEven(sh * double(s) * j)),
                    int(roundHalfEven(sw * double(s))), int(roundHalfEven(sh * double(s))), tile, 0, 0, sw, sh);
            } else {
                page.copyPicture(sw * k, sh * j, sw, sh, tile, 0, 0);
            }
        }
    }
    // Returned by value, because the surface it comes from ends with this function.
    return page.flushedImage();
}

class TilesInBlocks : public testing::TestWithParam<ManyTiles> { };

} // namespace

// Past the count where tiles go out in blocks the page looks as if every
// tile were its own copy: the same places, overlaps and gaps, also where the
// scaled tile size has a fraction.
TEST_P(TilesInBlocks, LeaveThePageAsTilesCopiedOneByOne)
{
    const ManyTiles& tiles = GetParam();
    const QRgb under = qRgb(0x80, 0x80, 0x80);
    StoryHarness story(32, tiles.pageWidth, tiles.pageHeight);
    // The path returned is kept so that the reference page loads the same file as the story.
    const QString file = story.write("t.bmp", bitmapOf(smallTile()));
    // A percent of 0 leaves the number out of the line, as a written 0 would be a scale of its own
    // that draws nothing.
    story.setStory({ tiles.percent > 0 ? QStringLiteral("backpic=t.bmp,%1").arg(tiles.percent)
                                       : QStringLiteral("backpic=t.bmp") });
    // Laid before the turn and in the same grey as the reference page, since the gaps between
    // tiles let it show through.
    story.page.fillBox(0, 0, story.page.pageWidth(), story.page.pageHeight(), 0x808080);
    const auto copies = copiesIn(story);
    // Makes sure the case really takes the path under test: as single copies, even the case with
    // the fewest tiles would record more than this.
    ASSERT_LT(copies.size(), 65536); // in blocks

    const QImage expected = tiledOneByOne(file, tiles, under);
    const QImage& page = story.page.flushedImage();
    ASSERT_EQ(page.size(), expected.size());
    // The sizes were compared first because a pixel outside an image may not be read. The ASSERT
    // inside stops at the first difference, where a wrong page could otherwise report millions.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(page.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
    }
}

// At 60 percent a tile is 1.2 wide and drawn 1 wide at 0, 1, 2, 4, which leaves column 3 free; it
// is 1.8 high and drawn 2 high at 0, 2, 4, 5, which overlaps in row 5. At 75 percent it is the
// other way round: 1.5 wide gives 2 at 0, 2, 3, 4, and 2.25 high gives 2 at 0, 2, 4, 7.
INSTANTIATE_TEST_SUITE_P(Pictures, TilesInBlocks,
    testing::Values(ManyTiles { "Unscaled", 0, 801, 599 }, ManyTiles { "WholeScale", 200, 2001, 1499 },
        ManyTiles { "HalfPixelsDown", 50, 640, 480 }, ManyTiles { "GapsAcrossOverlapsDown", 60, 640, 480 },
        ManyTiles { "OverlapsAcrossGapsDown", 75, 640, 480 }, ManyTiles { "GapsBothWays", 70, 640, 480 },
        ManyTiles { "UnderAPixel", 33, 640, 480 }),
    [](const testing::TestParamInfo<ManyTiles>& param) { return std::string(param.param.name); });

// In this mode a page is passed over once for each of its picture lines. pictureTurn counts the
// passes done, here 1, 2 and then 0 again, and the page position moves on only with the last one.
TEST(Pictures, TwoHundredFiftySixColorTurnsShowOnePictureEach)
{
    StoryHarness story(8);
    { SessionState changed = story.session.state(); changed.overrides.color256 = true; story.session.continueFrom(changed); }
    story.write("a.bmp", bitmap(10, 10, qRgb(1, 1, 1)));
    story.write("b.bmp", bitmap(20, 20, qRgb(2, 2, 2)));
    story.setStory({ "text", "vpic=a.bmp,0,0", "vpic=missing.bmp", "vpic=b.bmp,50,50", "//", "next" });

    const auto first = story.turn();
    EXPECT_EQ(StoryHarness::ops(first, "copy").size(), 1);
    EXPECT_TRUE(StoryHarness::ops(first, "copy")[0].value("file").toString().endsWith("a.bmp"));
    EXPECT_EQ(story.session.pagePosition(), 1);
    EXPECT_EQ(story.session.state().pictureTurn, 1);

    // The missing picture still takes its turn; the first one is erased.
    const auto second = story.turn();
    EXPECT_EQ(StoryHarness::ops(second, "copy").size(), 0);
    // The box names its last pixel, not the one after it: ten pixels from 0 end in pixel 9, and 9
    // * 15 = 135 twips.
    ASSERT_EQ(StoryHarness::ops(second, "box").size(), 1);
    EXPECT_EQ(StoryHarness::ops(second, "box")[0],
        QJsonDocument::fromJson(R"({"op":"box","x1":0,"y1":0,"x2":135,"y2":135,"rgb":"#ffffff"})").object());
    // The text is printed again on a later pass, not only on the first.
    EXPECT_EQ(StoryHarness::texts(second), QStringList { "text" });
    EXPECT_EQ(story.session.state().pictureTurn, 2);

    const auto third = story.turn();
    EXPECT_EQ(StoryHarness::ops(third, "copy").size(), 1);
    EXPECT_TRUE(StoryHarness::ops(third, "box").isEmpty()); // the missing one drew nothing to erase
    EXPECT_EQ(story.session.state().pictureTurn, 0);
    EXPECT_GT(story.session.pagePosition(), 1);

    // The new page begins by erasing b.bmp, the picture of the pass before, so erasing reaches
    // across a page break.
    const auto fourth = story.turn();
    EXPECT_EQ(StoryHarness::texts(fourth), QStringList { "next" });
    ASSERT_EQ(StoryHarness::ops(fourth, "box").size(), 1);
}

namespace {

// A picture line whose copy lands on fractions of a pixel in some way.
struct ErasedPicture final {
    const char* name;
    // The size in pixels of the bitmap as written, before the line scales it or cuts a part out.
    int width;
    int height;
    const char* line;
};

void PrintTo(const ErasedPicture& picture, std::ostream* out)
{
    *out << picture.name;
}

// The page as it should look once the picture is erased: every pixel other
// than the colour around it in the back colour.
QImage erased(const QImage& page, QRgb around, QRgb back)
{
    // A separate copy, so that the page as drawn stays available for comparison.
    QImage erased = page.copy();
    for (int y = 0; y < erased.height(); ++y) {
        for (int x = 0; x < erased.width(); ++x) {
            // Tells picture from surroundings by colour alone. This holds as long as the picture
            // has no pixel in the surrounding colour; the ones used here are blue with a red
            // corner.
            if (erased.pixel(x, y) != around)
                erased.setPixel(x, y, back);
        }
    }
    return erased;
}

class ErasingTheLastPicture : public testing::TestWithParam<ErasedPicture> { };

} // namespace

// The next turn in 256-colour mode wipes exactly what the picture covered:
// no outline of it stays, and nothing around it goes.
TEST_P(ErasingTheLastPicture, CoversExactlyThePixelsTheCopyDrew)
{
    const QRgb around = qRgb(0x80, 0x80, 0x80);
    StoryHarness story(8);
    { SessionState changed = story.session.state(); changed.overrides.color256 = true; story.session.continueFrom(changed); }
    story.write("p.bmp", bitmap(GetParam().width, GetParam().height, qRgb(0, 0, 255)));
    // The missing second picture keeps the page for another pass and draws nothing itself, so that
    // pass shows the erasing alone.
    story.setStory({ GetParam().line, "vpic=missing.bmp" });
    story.page.fillBox(0, 0, story.page.pageWidth(), story.page.pageHeight(), 0x808080);

    ASSERT_EQ(copiesIn(story).size(), 1);
    // Has to be worked out between the two turns, while the picture is still on the page.
    const QImage expected = erased(story.page.flushedImage(), around, qRgb(255, 255, 255));
    // Without a visible picture the expected page would equal the present one, and the last check
    // would hold without anything being erased.
    ASSERT_NE(expected, story.page.flushedImage());
    ASSERT_EQ(StoryHarness::ops(story.turn(), "box").size(), 1);
    EXPECT_TRUE(story.page.flushedImage() == expected);
}

// The sizes are chosen to give halves: 39 x 21 centred starts at 300.5 and 229.5, 41 x 21 at 50
// percent measures 20.5 x 10.5, and 43 x 27 at 150 percent measures 64.5 x 40.5.
INSTANTIATE_TEST_SUITE_P(Pictures, ErasingTheLastPicture,
    testing::Values(ErasedPicture { "CentredOnAHalfPixel", 39, 21, "pic=p.bmp,C,C" },
        ErasedPicture { "PlacedOnHalfPixels", 40, 20, "vpic=p.bmp,2.5,3.5" },
        ErasedPicture { "ScaledToHalfPixels", 41, 21, "vpic=p.bmp,1.5,0.5,50" },
        ErasedPicture { "ScaledAndCentred", 43, 27, "pic=p.bmp,C,C,150" },
        ErasedPicture { "CutOut", 40, 20, "vpic=p.bmp,10.5,10,,5,5,8,4" },
        ErasedPicture { "AtTheBottomRight", 40, 20, "pic=p.bmp,R,B" },
        ErasedPicture { "PartlyOffThePage", 40, 20, "vpic=p.bmp,-10.5,-5" }),
    [](const testing::TestParamInfo<ErasedPicture>& param) { return std::string(param.param.name); });

TEST(Pictures, HiColorInTheMiddleOfAPageCountsOnlyLaterPictures)
{
    StoryHarness story(8);
    story.write("a.bmp", bitmap(10, 10, qRgb(1, 1, 1)));
    story.setStory({ "vpic=a.bmp", "hicolor=1", "vpic=a.bmp,20", "vpic=a.bmp,40", "//", "x" });
    EXPECT_EQ(copiesIn(story).size(), 2); // the one before and the first after
    EXPECT_EQ(story.session.state().pictureTurn, 1);
    // The mode lasts: from the next pass on every picture line takes a turn.
    EXPECT_EQ(copiesIn(story).size(), 1);
    // The first pass counted only the picture after "hicolor=1". Now all three lines count, so
    // this pass drew the second of them, and one more pass is left before the page moves on.
    EXPECT_EQ(story.session.state().pictureTurn, 2);
    EXPECT_EQ(copiesIn(story).size(), 1);
    EXPECT_EQ(story.session.state().pictureTurn, 0);
    EXPECT_GT(story.session.pagePosition(), 1);
}

// A background takes no picture turn, so the page is done after a single pass.
TEST(Pictures, APageWithoutPicturesMovesOnAtOnceIn256ColorMode)
{
    StoryHarness story(8);
    { SessionState changed = story.session.state(); changed.overrides.color256 = true; story.session.continueFrom(changed); }
    story.setStory({ "backpic=none.bmp", "a", "//", "b" });
    story.turn();
    EXPECT_GT(story.session.pagePosition(), 1);
}

TEST(Pictures, BadPicturesAndScalesDrawNothing)
{
    StoryHarness story;
    const QByteArray good = bitmap(30, 30, qRgb(9, 9, 9));
    // Forty bytes end inside the headers of a bitmap, before any pixel data.
    story.write("trunc.bmp", good.left(40));
    story.write("text.bmp", "not a picture at all");
    story.write("good.bmp", good);
    story.setStory({ "pic=trunc.bmp", "pic=text.bmp", "pic=", "backpic=text.bmp", "backpic=good.bmp,0",
        "backpic=good.bmp,-50", "pic=good.bmp,,,0", "pic=good.bmp,,,-100" });
    // A copy may still be recorded for a scale of zero or less, but its width must not be
    // positive, and the corner where these pictures would start must stay white.
    const auto ops = story.turn();
    for (const QJsonObject& copy : StoryHarness::ops(ops, "copy"))
        EXPECT_LE(copy.value("w").toInt(), 0) << QJsonDocument(copy).toJson().toStdString();
    const QImage& page = story.page.flushedImage();
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
}

// The numbers ask for far more than a page holds: 30 pixels at 1000000 percent are 300000, and a
// background at 1 percent has tiles of 0.3 pixel, over two thousand to a row. The turn has to
// finish and leave the page at its size.
TEST(Pictures, HugeAndNegativeRequestsAreClippedToTheSurface)
{
    StoryHarness story;
    story.write("g.bmp", bitmap(30, 30, qRgb(9, 9, 9)));
    story.setStory({ "pic=g.bmp,,,1000000", "vpic=g.bmp,-20,-20", "vpic=g.bmp,0,0,,-5,-5,99999,99999",
        "vpic=g.bmp,99999999,99999999", "vpic=g.bmp,C,C,5000000,10,10,5,5", "backpic=g.bmp,1" });
    story.turn();
    const QImage& page = story.page.flushedImage();
    EXPECT_EQ(page.size(), QSize(640, 480));
    // The picture drawn at -20,-20 shows its lower right part at the corner.
    EXPECT_NE(page.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(Pictures, EveryBitmapFormAndCommonFormatsLoad)
{
    const QImage::Format formats[] = { QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB888,
        QImage::Format_ARGB32 };
    for (const QImage::Format format : formats) {
        StoryHarness story;
        story.write("f.bmp", bitmap(12, 12, qRgb(0, 0, 0), format));
        // The file is written in lower case and asked for in capitals, so the name must be found
        // whatever its case.
        story.setStory({ "pic=F.BMP" });
        EXPECT_EQ(copiesIn(story).size(), 1) << int(format);
        EXPECT_EQ(story.page.flushedImage().pixel(5, 5), qRgb(0, 0, 0)) << int(format);
    }
    // Qt writes no GIF; a one-pixel black one written by hand.
    {
        StoryHarness story;
        // The length is given because the data holds zero bytes; read as a C string it would end
        // at the first of them.
        story.write("f.gif",
            QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x2c\x00\x00\x00\x00"
                       "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                34));
        story.setStory({ "pic=F.GIF" });
        EXPECT_EQ(copiesIn(story).size(), 1);
        EXPECT_EQ(story.page.flushedImage().pixel(0, 0), qRgb(0, 0, 0));
    }
    for (const char* kind : { "PNG", "JPG" }) {
        SCOPED_TRACE(kind);
        StoryHarness story;
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::black);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Checked by itself, so that a Qt without its JPEG plugin is seen as the cause and not
        // taken for a fault in loading.
        EXPECT_TRUE(image.save(&buffer, kind)) << kind;
        story.write(QStringLiteral("f.") + QString::fromLatin1(kind).toLower(), bytes);
        story.setStory({ QStringLiteral("pic=f.") + kind });
        EXPECT_EQ(copiesIn(story).size(), 1) << kind;
    }
}

TEST(Pictures, TheCacheDecodesUnchangedFilesOnceAndNoticesChanges)
{
    StoryHarness story;
    const QString path = story.write("c.bmp", bitmap(10, 10, qRgb(0, 0, 255)));
    // The file is used twice on a page that has no break and so repeats: two turns ask for it four
    // times, and the cache must still hold one entry.
    story.setStory({ "backpic=c.bmp", "pic=c.bmp" });
    story.turn();
    story.turn();
    EXPECT_EQ(story.pictures->count(), 1);
    EXPECT_EQ(story.page.flushedImage().pixel(5, 5), qRgb(0, 0, 255));

    // A file replaced by one of another size is decoded afresh.
    story.write("c.bmp", bitmap(12, 12, qRgb(0, 255, 0)));
    story.turn();
    EXPECT_EQ(story.page.flushedImage().pixel(5, 5), qRgb(0, 255, 0));
    // A file replaced by garbage draws nothing.
    story.write("c.bmp", "garbage");
    // The page keeps what was drawn before, so without "cls" the green picture would still be
    // there and hide that nothing new was drawn.
    story.setStory({ "cls", "pic=c.bmp" });
    story.turn();
    EXPECT_EQ(story.page.flushedImage().pixel(5, 5), qRgb(255, 255, 255));
    Q_UNUSED(path);
}

TEST(PictureCache, StaysWithinItsBudget)
{
    QTemporaryDir dir;
    // Room for three decoded pictures of 100 x 100 pixels at 4 bytes each, 120000 bytes in all.
    PictureCache cache(3 * 100 * 100 * 4);
    for (int i = 0; i < 10; ++i) {
        const QString path = dir.filePath(QStringLiteral("%1.bmp").arg(i));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bitmap(100, 100, qRgb(i, i, i)));
        // Closed before the stamp is taken and the picture loaded, as bytes still in the file's
        // buffer would not be on disk yet.
        file.close();
        // A picture must be returned also when the budget is already used up; older ones have to
        // make way for it.
        EXPECT_FALSE(cache.load(path, stampOf(path)).isNull()) << i;
    }
    EXPECT_LE(cache.heldBytes(), 3 * 100 * 100 * 4);
    // Together with the limit above this shows that the cache uses its budget to the full and does
    // not simply empty itself.
    EXPECT_EQ(cache.count(), 3);
}

} // namespace tolve

/*
 * These tests print short stories through StoryHarness and check what a turn returns: the texts,
 * clears, frames and beeps in the order they were drawn. One turn prints one page and moves the
 * session to the next, so later turns show what a page passes on and what starts afresh. Places
 * and sizes of texts are in twips. On the usual page of 640 x 480 pixels a pixel is 15 twips, the
 * page 9600 x 7200, and a cell of the base font 8 x 16 pixels or 120 x 240 twips; most expected
 * numbers follow from these.
 */
#include "PictureBytes.h"
#include "StoryHarness.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

// A key that is absent reads as 0, here and in the three functions below, so a comparison with 0
// does not prove that the operation has the field.
double x(const QJsonObject& op)
{
    return op.value(u"x").toDouble();
}

double y(const QJsonObject& op)
{
    return op.value(u"y").toDouble();
}

double w(const QJsonObject& op)
{
    return op.value(u"w").toDouble();
}

double h(const QJsonObject& op)
{
    return op.value(u"h").toDouble();
}

// Keeps the printed texts in their order, so an index counts texts and not operations.
QList<QJsonObject> textOps(const QList<QJsonObject>& ops)
{
    return StoryHarness::ops(ops, QStringLiteral("text"));
}

} // namespace

// The semicolon is not printed; it leaves the cursor at the right end of "ab", where "cd" follows
// on the same height. Only the end of "cd" brings the cursor back to the left margin set by
// "loc=".
TEST(RenderPage, ContinuedLinesJoinAndTheNextLineStartsBelowAtTheCursor)
{
    StoryHarness story;
    story.setStory({ "loc=2", "ab;", "cd", "ef" });
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].value(u"text").toString(), u"ab");
    EXPECT_EQ(x(texts[1]), x(texts[0]) + w(texts[0]));
    EXPECT_EQ(y(texts[1]), y(texts[0]));
    EXPECT_EQ(x(texts[2]), 240); // two cells of 8 pixels
    EXPECT_EQ(y(texts[2]), h(texts[0]));
}

// The third row starts at 3 * 240 = 720 twips, but "cd" stays right behind "ab". The column of
// "loc=5,3" first counts for "ef", at 5 * 120 = 600.
TEST(RenderPage, AfterAContinuedLineLocMovesOnlyTheHeightOfTheNextText)
{
    StoryHarness story;
    story.setStory({ "ab;", "loc=5,3", "cd", "ef" });
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(x(texts[1]), w(texts[0]));
    EXPECT_EQ(y(texts[1]), 3 * 240);
    EXPECT_EQ(x(texts[2]), 5 * 120); // the new left margin applies to new lines
}

// With a character spacing every character becomes a text of its own, so "ab" and "c" give three.
// The spacing is given in pixels and kept in twips: 2 * 15 = 30 and 4 * 15 = 60. The empty line
// prints no text but moves the cursor, which puts "c" two line steps down.
TEST(RenderPage, CharacterSpacingFollowsEveryCharacterAndAddsLineSpace)
{
    StoryHarness story;
    story.setStory({ "space=2,4", "ab", "", "c" });
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 3);
    const double lineHeight = h(texts[0]);
    EXPECT_EQ(texts[0].value(u"text").toString(), u"a");
    EXPECT_EQ(x(texts[1]), w(texts[0]) + 30);
    // The empty line gets the extra line space too.
    EXPECT_EQ(y(texts[2]), 2 * (lineHeight + 60));
    EXPECT_EQ(story.session.state().charSpacing, 30);
    EXPECT_EQ(story.session.state().lineSpacing, 60);
}

// On a screen whose pixels are not square, a measure across is in the
// twips of a pixel across, one down in those of a pixel down: the spacing
// "space=" gives, and the size of a picture's cut-out.
TEST(RenderPage, MeasuresAcrossAndDownTakeTheirOwnTwipsPerPixel)
{
    // An inch has 1440 twips, so 96 pixels to the inch across make 15 twips a pixel and 120 down
    // make 12. Hence 4 pixels down are 48 twips, for the line spacing as for the cut-out, and 8
    // across are 120.
    StoryHarness story(FixedScreen(1024, 768, 96, 120));
    story.write(QStringLiteral("p.bmp"), bitmap(10, 10, qRgb(0, 0, 255)));
    story.setStory({ "space=2,4", "vpic=p.bmp,,,,0,0,8,4", "text" });
    story.turn();
    EXPECT_EQ(story.session.state().charSpacing, 30);
    EXPECT_EQ(story.session.state().lineSpacing, 48);
    ASSERT_TRUE(story.session.state().lastPicture);
    const PictureRect rect = *story.session.state().lastPicture;
    EXPECT_EQ(rect.x2 - rect.x1, 120);
    EXPECT_EQ(rect.y2 - rect.y1, 48);
}

// The extra line space takes effect only along with a character spacing. With that at 0 a line
// also stays one text, and the next one follows directly below.
TEST(RenderPage, LineSpacingAloneChangesNothing)
{
    StoryHarness story;
    story.setStory({ "space=0,4", "ab", "cd" });
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(y(texts[1]), h(texts[0]));
}

// The size in "font=" holds for its page only: the second page is back at 12 points and in the
// font of the settings, although the first one left both changed.
TEST(RenderPage, FontSizesAreRelativeToTheBaseAndResetEveryPage)
{
    StoryHarness story;
    story.setStory({ "font=,14", "a", "font=,0", "b", "font=ＭＳ 明朝", "c", "//", "d" });
    const auto first = textOps(story.turn());
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].value(u"points").toDouble(), 14);
    EXPECT_EQ(first[1].value(u"points").toDouble(), 14); // 12 + 0 - 12 gives no size
    EXPECT_EQ(first[2].value(u"font").toString(), u"ＭＳ 明朝");
    const auto second = textOps(story.turn());
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].value(u"points").toDouble(), 12);
    EXPECT_EQ(second[0].value(u"font").toString(), u"標準ゴシック");
}

// The size of "deffont=" is in pixels: 24 pixels are 18 points, and the cells become 12 x 24
// pixels. So "loc=1,1" is at 12 * 15 = 180 and 24 * 15 = 360, already on the same page. Unlike
// "font=" the change lasts, and column 2 of the next page is at 360. The name is kept in capitals.
TEST(RenderPage, DefFontChangesTheCellsAtOnceAndStays)
{
    StoryHarness story;
    story.setStory({ "deffont=ms gothic,24", "loc=1,1", "a", "//", "loc=2,2", "b" });
    const auto first = textOps(story.turn());
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(x(first[0]), 180);
    EXPECT_EQ(y(first[0]), 360);
    EXPECT_EQ(first[0].value(u"points").toDouble(), 18);
    EXPECT_EQ(first[0].value(u"font").toString(), u"MS GOTHIC");
    const auto second = textOps(story.turn());
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(x(second[0]), 360);
    EXPECT_EQ(second[0].value(u"font").toString(), u"MS GOTHIC");
    EXPECT_EQ(story.session.look().fontSize, 24);
    EXPECT_FLOAT_EQ(story.session.state().fontPoints, 18);
}

namespace {

// A base size the surface cannot draw, as "deffont=" may give it.
struct UndrawableBaseSize final {
    const char* name;
    // Kept as text and not as a number, because one case is no number at all and another is too
    // large for a float.
    QString size;
};

// Keeps the test names CTest sees the same from run to run.
void PrintTo(const UndrawableBaseSize& size, std::ostream* out)
{
    *out << size.name;
}

} // namespace

class DefFontWithoutASize : public testing::TestWithParam<UndrawableBaseSize> { };

// The font name of such a line is taken while its size is dropped. The page's own size of 20
// points hides the base size, so only the second page can show that it is still 16 pixels, or 12
// points.
TEST_P(DefFontWithoutASize, KeepsTheBaseSizeSoTheNextPageStartsInIt)
{
    StoryHarness story;
    story.setStory({ "font=,20", "a", "deffont=ＭＳ 明朝," + GetParam().size, "b", "//", "loc=1,1", "c" });
    const auto first = textOps(story.turn());
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[1].value(u"points").toDouble(), 20); // the page's own font= stays on it
    EXPECT_EQ(first[1].value(u"font").toString(), u"ＭＳ 明朝");
    const auto second = textOps(story.turn());
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].value(u"points").toDouble(), 12);
    EXPECT_EQ(second[0].value(u"font").toString(), u"ＭＳ 明朝");
    EXPECT_EQ(x(second[0]), 120); // the cells keep their size too
    EXPECT_EQ(y(second[0]), 240);
    EXPECT_EQ(story.session.look().fontSize, 16);
    EXPECT_FLOAT_EQ(story.session.state().fontPoints, 12);
}

// Three hundred nines are about 1e300, which a double can hold but a float cannot, so this case
// fails only where the number is narrowed.
INSTANTIATE_TEST_SUITE_P(RenderPage, DefFontWithoutASize,
    testing::Values(UndrawableBaseSize { "Zero", "0" }, UndrawableBaseSize { "Negative", "-5" },
        UndrawableBaseSize { "NoNumber", "big" }, UndrawableBaseSize { "BeyondASingle", QString(300, u'9') }),
    [](const testing::TestParamInfo<UndrawableBaseSize>& param) { return std::string(param.param.name); });

// In the base font of 16 pixels thirty lines fill the 480 pixels of the
// page, the last one whole, and "loc=0,N" is where printed line N starts.
TEST(RenderPage, ThirtyLinesOfTheBaseFontFillThePageOnItsCells)
{
    StoryHarness story;
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(QStringLiteral("漢字の行%1").arg(i));
    // An empty "txt=" still gives a text operation, and its height tells where the cursor stood.
    // Rows 1, 17 and 29 add three texts to the thirty lines.
    for (const int line : { 1, 17, 29 })
        lines << QStringLiteral("loc=0,%1").arg(line) << QStringLiteral("txt=");
    story.setStory(lines);
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 33);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(y(texts[i]), i * 240) << i;
        EXPECT_EQ(h(texts[i]), 240) << i;
    }
    EXPECT_EQ(y(texts[30]), y(texts[1]));
    EXPECT_EQ(y(texts[31]), y(texts[17]));
    EXPECT_EQ(y(texts[32]), y(texts[29]));

    // The last line shows in the last sixteen rows of the page.
    const QImage bottom = story.page.flushedImage().copy(0, 464, 640, 16);
    // Has the size and format of the strip, since images that differ in either are unequal
    // whatever their pixels show.
    QImage blank(bottom.size(), bottom.format());
    blank.fill(Qt::white);
    EXPECT_NE(bottom, blank);
}

// The line holds two pairs of back and text colour, the second for displays of 256 colours. Each
// pair stands in when the other is not given: at depth 32 an empty first pair gives way to the
// second, and at depth 8 a lone "00ff00" from the first is used.
TEST(RenderPage, ColorPairsFollowTheDisplayDepth)
{
    // Odd values are read as far as they go: "1FFFFFF" keeps its lower six digits and gives white,
    // and "zz" counts as 0, which is black.
    struct Case {
        const char* line;
        int depth;
        const char* back; // empty: no clear
        const char* text;
    };
    const Case cases[] = {
        { "color=,,ff0000,0000ff", 32, "#0000ff", "#ff0000" },
        { "color=,,FF0000,0000FF", 8, "#0000ff", "#ff0000" },
        { "color=00FF00,FFFFFF,FF0000,0000FF", 16, "#00ff00", "#ffffff" },
        { "color=00FF00,FFFFFF,FF0000,0000FF", 8, "#0000ff", "#ff0000" },
        { "color=,00ff00", 8, "", "#00ff00" },
        { "color=1FFFFFF", 32, "#ffffff", "#000000" },
        { "color=zz", 32, "#000000", "#000000" },
    };
    for (const Case& c : cases) {
        // The depth is part of the trace because the same line appears at two depths with
        // different results.
        SCOPED_TRACE(testing::Message() << c.line << " at " << c.depth);
        // The lambda lets a failed ASSERT end this case without ending the loop.
        [&] {
            StoryHarness story(c.depth);
            story.setStory({ c.line, "x" });
            const auto ops = story.turn();
            const auto clears = StoryHarness::ops(ops, "clear");
            // Tests the first character: an empty string means that no back colour was given, and
            // then the page must not be cleared at all.
            if (*c.back) {
                ASSERT_EQ(clears.size(), 1) << c.line;
                EXPECT_EQ(clears[0].value(u"rgb").toString(), c.back) << c.line << " at " << c.depth;
            } else {
                EXPECT_TRUE(clears.isEmpty()) << c.line;
            }
            EXPECT_EQ(textOps(ops).at(0).value(u"rgb").toString(), c.text) << c.line << " at " << c.depth;
        }();
    }
}

// Sizes are given in pixels and recorded in twips: 320 * 15 = 4800 and 240 * 15 = 3600. A value
// left out keeps what an earlier page set, so "frame=,,1" centres the window at that size and
// "frame=100" changes the width alone.
TEST(RenderPage, FrameMovesTheWindowToTheCornerOrTheMiddle)
{
    StoryHarness story;
    story.setStory({ "frame=320,240", "//", "frame=,,1", "//", "frame=100" });
    auto frames = StoryHarness::ops(story.turn(), "frame");
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0], QJsonDocument::fromJson(R"({"op":"frame","left":0,"top":0,"width":4800,"height":3600})").object());
    EXPECT_EQ(story.page.pageWidth(), 4800);
    EXPECT_EQ(story.session.look().centered, false);

    frames = StoryHarness::ops(story.turn(), "frame");
    ASSERT_EQ(frames.size(), 1);
    // The screen is 1024 x 768 pixels, or 15360 x 11520 twips; half of what the window leaves free
    // is 5280 across and 3960 down.
    EXPECT_EQ(frames[0].value(u"left").toDouble(), (15360 - 4800) / 2.0);
    EXPECT_EQ(frames[0].value(u"top").toDouble(), (11520 - 3600) / 2.0);
    EXPECT_EQ(story.session.look().centered, true);
    EXPECT_EQ(story.session.settings().frame.width(), 640); // the settings keep their value

    frames = StoryHarness::ops(story.turn(), "frame");
    EXPECT_EQ(frames[0].value(u"width").toDouble(), 1500);
    EXPECT_EQ(frames[0].value(u"height").toDouble(), 3600);
}

// A width beyond the limit becomes the largest side a surface may have, and a height below one
// becomes a single pixel, so the page always has an image to draw on.
TEST(RenderPage, HugeFramesAreClampedNotAllocated)
{
    StoryHarness story;
    story.setStory({ "frame=99999999,-5", "x" });
    story.turn();
    EXPECT_EQ(story.page.flushedImage().width(), QtSurface::MaxSide);
    EXPECT_EQ(story.page.flushedImage().height(), 1);
}

// Lines of a document are printed as they are: "loc=9,9" does not move the cursor and "three;"
// keeps its semicolon and does not continue. They start at 4 * 120 = 480 and 5 * 240 = 1200, one
// line height apart. The text after it goes on below "first", and a missing or unnamed document
// prints nothing.
TEST(RenderPage, DocPrintsEveryLineAtTheSameLeftAndLeavesTheCursor)
{
    StoryHarness story;
    story.write("DOC.TXT", "one\r\nloc=9,9\r\nthree;\r\n");
    story.setStory({ "first", "doc=doc.txt,4,5", "second", "doc=missing.txt", "doc=" });
    const auto texts = textOps(story.turn());
    EXPECT_EQ(StoryHarness::texts(texts), (QStringList { "first", "one", "loc=9,9", "three;", "second" }));
    ASSERT_EQ(texts.size(), 5);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(x(texts[i]), 480);
        EXPECT_EQ(y(texts[i]), 1200 + (i - 1) * h(texts[i]));
    }
    EXPECT_EQ(x(texts[4]), 0);
    EXPECT_EQ(y(texts[4]), h(texts[0]));
}

// Two breaks in a row enclose an empty page, as does a break on the first line. "///" ends the
// story, so "never" is not reached and the fifth turn starts over. Positions count bytes from 1:
// the first break with its line end takes four, which puts the second page at 5.
TEST(RenderPage, PagesBreaksAndTheEndMark)
{
    StoryHarness story;
    story.setStory({ "//", "a", "//", "//", "b", "///", "never", "//" });
    QList<QStringList> pages;
    for (int i = 0; i < 5; ++i)
        pages.append(StoryHarness::texts(story.turn()));
    EXPECT_EQ(pages, (QList<QStringList> { {}, { "a" }, {}, { "b" }, {} }));
    EXPECT_EQ(story.session.pagePosition(), 5); // the fifth turn was the first page again
    EXPECT_EQ(story.session.previousPagePosition(), 1);
}

TEST(RenderPage, ALastPageBreakGivesOneEmptyPageThenTheStart)
{
    StoryHarness story;
    story.setStoryBytes("a\r\n//\r\n");
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList { "a" });
    EXPECT_EQ(StoryHarness::texts(story.turn()), QStringList {});
    EXPECT_EQ(story.session.pagePosition(), 1);
}

// A position can point past the end when a story has become shorter. The turn then prints nothing
// and goes back to the start, while the previous position keeps the value that was asked for.
TEST(RenderPage, APositionBeyondTheEndIsAnEmptyPage)
{
    StoryHarness story;
    story.setStory({ "a" });
    story.session.setPagePosition(1000);
    EXPECT_TRUE(StoryHarness::texts(story.turn()).isEmpty());
    EXPECT_EQ(story.session.pagePosition(), 1);
    EXPECT_EQ(story.session.previousPagePosition(), 1000);
}

// An empty story gives no operation and stays at position 1; one without a break comes back to its
// start after its single page.
TEST(RenderPage, StoriesWithoutBreaksRepeatTheirOnePage)
{
    StoryHarness empty;
    empty.setStoryBytes("");
    EXPECT_TRUE(empty.turn().isEmpty());
    EXPECT_EQ(empty.session.pagePosition(), 1);

    StoryHarness single;
    single.setStory({ "a", "b" });
    EXPECT_EQ(StoryHarness::texts(single.turn()), (QStringList { "a", "b" }));
    EXPECT_EQ(StoryHarness::texts(single.turn()), (QStringList { "a", "b" }));
}

// A command is known only by its exact spelling: capitals, a leading or a trailing blank make it
// text. A line starting with a semicolon prints nothing and takes no line, while behind "txt=" the
// same character is printed. That leaves eight texts, the last of them seven lines down.
TEST(RenderPage, LineClassesAndLookAlikes)
{
    StoryHarness story;
    story.setStory({ "CLS", " cls", "cls ", "//x", ";comment", "txt=;semi", "Loc=1,1", "txt=", "   " });
    const auto texts = textOps(story.turn());
    EXPECT_EQ(StoryHarness::texts(texts), (QStringList { "CLS", " cls", "cls ", "//x", ";semi", "Loc=1,1", "", "   " }));
    EXPECT_TRUE(StoryHarness::ops(texts, "clear").isEmpty());
    // Every one of them moved the cursor down a line, the blanks too.
    EXPECT_EQ(y(texts.back()), 7 * h(texts[0]));
}

// Only the semicolon that continues the line is left after "txt=", so an empty text is drawn and
// "ab" stays on the first line.
TEST(RenderPage, ExplicitSemicolonContinuesWithNothing)
{
    StoryHarness story;
    story.setStory({ "txt=;", "ab" });
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].value(u"text").toString(), u"");
    EXPECT_EQ(y(texts[1]), 0);
}

// The clear stands between the two texts, so "a" is wiped, yet "b" still goes to the second line
// and not to the top.
TEST(RenderPage, ClsClearsButKeepsTheTextCursor)
{
    StoryHarness story;
    story.setStory({ "a", "cls", "b" });
    const auto ops = story.turn();
    ASSERT_EQ(ops.size(), 3);
    EXPECT_EQ(ops[1].value(u"op").toString(), u"clear");
    EXPECT_EQ(y(ops[2]), h(ops[0]));
}

// C, R and B stand for the middle, the right and the bottom of the page, with offsets in cells:
// R-10 is 9600 - 10 * 120 = 8400. Offsets after L and T are ignored, and so are numbers after the
// second. "vloc=" counts in pixels and keeps fractions and signs: 1.5 becomes 22.5 twips and -2
// becomes -30.
TEST(RenderPage, CursorPositionsTable)
{
    struct Case {
        const char* line;
        double x;
        double y;
    };
    const Case cases[] = {
        { "loc=C,C", 4800, 3600 },
        { "loc=c-2,c+1", 4800 - 240, 3600 + 240 },
        { "loc=R-10,B-2", 9600 - 1200, 7200 - 480 },
        { "loc=R,B", 9600, 7200 },
        { "vloc=100,50", 1500, 750 },
        { "loc=L5,T3", 0, 0 },
        { "loc=3", 360, 0 },
        { "loc=,4", 0, 960 },
        { "loc=1,2,3,4,5,6,7,8,9,10,11,12", 120, 480 },
        { "vloc=1.5,-2", 22.5, -30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        [&] {
            StoryHarness story;
            story.setStory({ c.line, "x" });
            const auto texts = textOps(story.turn());
            ASSERT_EQ(texts.size(), 1) << c.line;
            EXPECT_EQ(x(texts[0]), c.x) << c.line;
            EXPECT_EQ(y(texts[0]), c.y) << c.line;
        }();
    }
}

TEST(RenderPage, HiColorDependsOnTheDisplay)
{
    // Asking for the 256-colour mode works only on a display of at most 8 bits; at 16 and 32 the
    // same line leaves it off. Turning it off works at any of these depths.
    for (const int depth : { 8, 16, 32 }) {
        SCOPED_TRACE(depth);
        StoryHarness story(depth);
        story.setStory({ "hicolor=1" });
        story.turn();
        EXPECT_EQ(story.session.look().color256, depth <= 8) << depth;
        story.setStory({ "hicolor=0" });
        story.turn();
        EXPECT_EQ(story.session.look().color256, false);
        story.setStory({ "hicolor=" });
        { SessionState changed = story.session.state(); changed.overrides.color256 = true; story.session.continueFrom(changed); }
        story.turn();
        EXPECT_EQ(story.session.look().color256, true); // not given: unchanged
    }
}

// The beep is recorded ahead of the page's text, and the window counts one for each turn, here
// two.
TEST(RenderPage, PageSoundBeepsOnEveryTurn)
{
    StoryHarness story;
    story.setStory({ "a" });
    // Settings are changed on a copy and handed back through takeSettings, which puts them in
    // force for the next turn.
    Settings sounding = story.session.settings();
    sounding.pageSound = true;
    story.session.takeSettings(sounding);
    const auto ops = story.turn();
    EXPECT_EQ(ops.front().value(u"op").toString(), u"beep");
    story.turn();
    EXPECT_EQ(story.window.beeps(), 2);
}

TEST(RenderPage, AStoryThatWentAwayDrawsNothingAndKeepsItsPlace)
{
    StoryHarness story;
    story.setStory({ "a", "//", "b" });
    story.turn();
    // Taken after the first turn, so it is the place of the second page; starting over at the
    // first page would therefore be noticed.
    const qint64 second = story.session.pagePosition();
    QFile::remove(story.session.storyPath());
    EXPECT_TRUE(story.turn().isEmpty());
    EXPECT_EQ(story.session.pagePosition(), second);
}

// Spacings are held to the range of 16 bits instead of wrapping round. As a spacing is in force,
// "ab" gives two texts and "c" is the third, which shows that the lines after the extreme ones are
// still carried out.
TEST(RenderPage, NumbersFarOutOfRangeDoNotBreakThePage)
{
    StoryHarness story;
    story.setStory({ "space=99999999999,-99999999999", "loc=9999999999999999999999,-99999999999999999999", "deffont=,-5", "font=,1e9", "ab", "vloc=0,0",
        "c" });
    const auto texts = textOps(story.turn());
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(story.session.state().charSpacing, INT16_MAX);
    EXPECT_EQ(story.session.state().lineSpacing, INT16_MIN);
    EXPECT_EQ(texts[2].value(u"text").toString(), u"c");
}

// The options dialog shows what the story changed as the settings; the
// settings it confirms replace the story's changes.
TEST(StorySessionSettings, ShowTheStorysOverridesUntilNewSettingsReplaceThem)
{
    StoryHarness story;
    story.setStory({ "deffont=IPAMincho,24", "frame=,,1", "text" });
    story.turn();
    // The settings with the story's changes laid over them. The stored settings stay as they were,
    // which the two checks after these show.
    const Settings shown = story.session.shownSettings();
    EXPECT_EQ(shown.fontName, u"IPAMINCHO"); // as the story line reads it
    EXPECT_EQ(shown.fontSize, 24);
    EXPECT_TRUE(shown.centered);
    EXPECT_EQ(story.session.settings().fontName, u"標準ゴシック");
    EXPECT_FALSE(story.session.settings().centered);

    // Starts from what was shown, so the size and the centring set by the story become real
    // settings along with the new font name.
    Settings confirmed = shown;
    confirmed.fontName = QStringLiteral("IPAGothic");
    story.session.takeSettings(confirmed);
    EXPECT_EQ(story.session.look().fontName, u"IPAGothic");
    // Taking settings has to empty the overrides; a font name left there would go on hiding the
    // one just confirmed.
    EXPECT_EQ(story.session.state().overrides, StoryOverrides {});
}

} // namespace tolve

// The findings about what a page shows: each story is run page by page as
// the viewer runs it, in its default window of 640 x 480 pixels and its base
// font (IPAGothic, 16 pixels, cells of 8 x 16 pixels).
#include "CheckTestFiles.h"
#include "FindingsText.h"

#include "lint/StoryCheck.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace tolve {

namespace {

// Gives each story pictures and documents of known size, so that the places in the tables can be
// worked out to the pixel against the page's edges.
class PageCheckTest : public testing::Test {
protected:
    void SetUp() override
    {
        // At 544, 448 this picture ends exactly at 640, 480, the corner of the default window. The
        // bigger one overruns that window but just fills a "frame=800,600".
        writePicture(QStringLiteral("s.bmp"), 96, 32);
        writePicture(QStringLiteral("big.bmp"), 800, 600);
        m_folder.write(QStringLiteral("short.txt"), "a document\r\n");
        // Lines of 11, 3 and 12 characters. From column 70, which leaves room for ten, the first
        // and the last overrun and the middle one fits, hence the "2 line(s)" expected of the
        // message.
        m_folder.write(QStringLiteral("long.txt"), "abcdefghijk\r\nabc\r\nabcdefghijkl\r\n");
        QByteArray many;
        // 31 lines of 16 pixels are 496, one line more than the 480 of the page can hold.
        for (int i = 1; i <= 31; ++i)
            many += "line\r\n";
        m_folder.write(QStringLiteral("many.txt"), many);
    }

    void writePicture(const QString& name, int width, int height) const
    {
        // A new QImage has undefined pixels, so it is filled before saving. The tests depend on
        // its size, not on its colour.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(m_folder.path(name), "BMP");
    }

    std::vector<Finding> check(const QByteArray& story)
    {
        // The number gives each story a path of its own; a reused path could bring back the
        // encoding decided for an earlier story.
        const QString path = m_folder.write(QStringLiteral("story-%1.tlv").arg(++m_stories), story);
        std::vector<Finding> findings;
        // The result converts to true when the story could be read; an empty list of findings
        // would not tell that apart from a failed check.
        EXPECT_TRUE(checkStory(path, [&findings](const Finding& finding) { findings.push_back(finding); }));
        return findings;
    }

    CheckTestFolder m_folder;
    int m_stories = 0;
};

// A story and the one code it is about. For a story that must give nothing, the code just says
// which finding it comes close to.
struct PageCase final {
    const char* code;
    const char* story;
    // The line the one finding of the code is on; 0: the story has none.
    qint64 line;
};

// The table has no column for the level, so it is derived from the code: two codes are notes and
// the others in the table are warnings. Taking a string_view makes == compare the text and not the
// pointers.
constexpr FindingLevel levelOf(std::string_view code)
{
    return code == "back-color-clears-page" || code == "font-substituted" ? FindingLevel::Note : FindingLevel::Warning;
}

const PageCase PageCases[] {
    // 70 cells are 560 pixels: ten half-width characters reach the edge.
    { "text-past-right-edge", "loc=70,0\nabcdefghijk", 2 },
    { "text-past-right-edge", "vloc=600,0\ntxt=abcdef", 2 },
    { "text-past-right-edge", "loc=R,0\nx", 2 },
    { "text-past-right-edge", "loc=75,0\nab;\ncdef", 3 },
    { "text-past-right-edge", "space=10,0\nloc=60,0\nabcdefghij", 3 },
    { "text-past-right-edge", "doc=long.txt,70,0", 1 },
    { "text-past-right-edge", "frame=320,240\nloc=36,0\nabcdefgh", 3 },
    // A larger font, on the cells of the base font.
    { "text-past-right-edge", "font=,24\nloc=60,0\nabcdefghijk", 3 },
    { "text-past-right-edge", "loc=70,0\nabcdefghij", 0 },
    { "text-past-right-edge", "loc=70,0\nabcdefghij      ", 0 },
    { "text-past-right-edge", "loc=75,0\nab;\ncd", 0 },
    { "text-past-right-edge", "frame=800,600\nloc=70,0\nabcdefghijk", 0 },
    { "text-past-right-edge", "doc=short.txt,60,0", 0 },
    { "text-below-page", "loc=0,30\nx", 2 },
    { "text-below-page", "vloc=0,470\nx", 2 },
    { "text-below-page", "doc=many.txt", 1 },
    { "text-below-page", "frame=640,200\nloc=0,13\nx", 3 },
    { "text-below-page", "loc=0,29\nx", 0 },
    { "text-below-page", "loc=0,B-1\nx", 0 },
    { "text-below-page", "loc=0,29\n\n\n", 0 },
    { "picture-off-page", "vpic=s.bmp,600,0", 1 },
    { "picture-off-page", "vpic=s.bmp,-1,0", 1 },
    { "picture-off-page", "pic=s.bmp,0,B+1", 1 },
    { "picture-off-page", "vpic=s.bmp,700,0", 1 },
    { "picture-off-page", "vpic=s.bmp,0,0,800", 1 },
    { "picture-off-page", "pic=big.bmp,C,C", 1 },
    { "picture-off-page", "backpic=big.bmp", 1 },
    { "picture-off-page", "backpic=s.bmp,1000", 1 },
    { "picture-off-page", "vpic=s.bmp,544,448", 0 },
    { "picture-off-page", "pic=s.bmp,R,B", 0 },
    { "picture-off-page", "backpic=s.bmp", 0 },
    { "picture-off-page", "vpic=s.bmp,620,0,,0,0,20,20", 0 },
    { "picture-off-page", "frame=800,600\npic=big.bmp", 0 },
    { "cut-out-incomplete", "vpic=s.bmp,0,0,,0", 1 },
    { "cut-out-incomplete", "vpic=s.bmp,0,0,,,,32,32", 1 },
    { "cut-out-incomplete", "pic=s.bmp,0,0,,0,0,32", 1 },
    { "cut-out-incomplete", "vpic=s.bmp,0,0,,0,0,32,32", 0 },
    { "cut-out-incomplete", "vpic=s.bmp,0,0,,,,,", 0 },
    { "cut-out-incomplete", "vpic=s.bmp,0,0", 0 },
    { "cut-out-outside-picture", "vpic=s.bmp,0,0,,80,0,32,32", 1 },
    { "cut-out-outside-picture", "vpic=s.bmp,0,0,,0,-1,32,32", 1 },
    { "cut-out-outside-picture", "vpic=s.bmp,0,0,200,64,16,32,32", 1 },
    { "cut-out-outside-picture", "vpic=s.bmp,0,0,,64,0,32,32", 0 },
    { "cut-out-outside-picture", "vpic=s.bmp,0,0,200,0,0,96,32", 0 },
    { "unread-arguments", "loc=1,2,3", 1 },
    { "unread-arguments", "hicolor=1,0", 1 },
    { "unread-arguments", "color=FFFFFF,0,0,0,0", 1 },
    { "unread-arguments", "doc=short.txt,0,0,5", 1 },
    { "unread-arguments", "space=0,0,1", 1 },
    { "unread-arguments", "loc=1,2", 0 },
    { "unread-arguments", "loc=1,2,", 0 },
    { "unread-arguments", "loc=1,2, \t", 0 },
    { "unread-arguments", "frame=640,480,0", 0 },
    { "missing-arguments", "loc=", 1 },
    { "missing-arguments", "vloc= ", 1 },
    { "missing-arguments", "color=,,,", 1 },
    { "missing-arguments", "font=", 1 },
    { "missing-arguments", "space=", 1 },
    { "missing-arguments", "frame=", 1 },
    { "missing-arguments", "deffont=", 1 },
    { "missing-arguments", "hicolor=", 1 },
    { "missing-arguments", "loc=,1", 0 },
    { "missing-arguments", "color=,0", 0 },
    { "back-color-clears-page", "text\ncolor=FFFFFF", 2 },
    { "back-color-clears-page", "pic=s.bmp\ncolor=000000,FFFFFF", 2 },
    { "back-color-clears-page", "doc=short.txt\ncolor=0", 2 },
    // The back colour for 256 colours, given alone, is the one used.
    { "back-color-clears-page", "text\ncolor=,,FFFFFF", 2 },
    { "back-color-clears-page", "color=FFFFFF\ntext", 0 },
    { "back-color-clears-page", "text\ncolor=,0000FF", 0 },
    { "back-color-clears-page", "text\ncls\ncolor=FFFFFF", 0 },
    { "back-color-clears-page", "text\n//\ncolor=FFFFFF\nmore", 0 },
    { "back-color-clears-page", "\n   \ncolor=FFFFFF", 0 },
    { "empty-page", "a\n//\n//\nb", 3 },
    { "empty-page", "a\n//\n; only a comment\n\n//\nb", 5 },
    { "empty-page", "a\n//\ncls\n//\nb", 4 },
    { "empty-page", "a\n//\nloc=0,0\n//\nb", 4 },
    { "empty-page", "//\na", 0 },
    { "empty-page", "a\n//\nb\n//\nc", 0 },
    { "empty-page", "a\n//\n///", 0 },
    { "empty-page", "a\n//\npic=s.bmp\n//\nb", 0 },
    { "font-substituted", "font=NoSuchFontAnywhere", 1 },
    { "font-substituted", "deffont=NoSuchFontAnywhere,16", 1 },
    { "font-substituted", "font=IPAGothic", 0 },
    { "font-substituted", "font=ipagothic,12", 0 },
    // Legacy faces are drawn in the family registered for them.
    { "font-substituted", "font=\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D", 0 },
    { "font-substituted", "deffont=\xE6\xA8\x99\xE6\xBA\x96\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF,16", 0 },
    { "font-substituted", "font=,12", 0 },
};

} // namespace

// Each story must give its finding and no other, so a row also shows that the remaining checks
// stay quiet about it.
TEST_F(PageCheckTest, EachPageFindingIsReportedWhereAndOnlyWhereTheReaderSeesIt)
{
    for (const PageCase& testCase : PageCases) {
        SCOPED_TRACE(testing::Message() << testCase.code << ": " << testCase.story);
        // An ASSERT or return in here ends this case alone, and the loop continues.
        [&] {
            const std::vector<Finding> findings = check(testCase.story);
            // No finding of any code is accepted here, not merely none of the code in the row.
            if (testCase.line == 0) {
                EXPECT_TRUE(findings.empty()) << findingsText(findings);
                return;
            }
            ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
            EXPECT_EQ(findings[0].code.toStdString(), testCase.code);
            EXPECT_EQ(findings[0].line, testCase.line);
            EXPECT_EQ(findings[0].level, levelOf(testCase.code));
        }();
    }
}

TEST_F(PageCheckTest, TheMessagesTellWhatTheReaderSees)
{
    const struct {
        const char* story;
        const char* says;
    } cases[] {
        { "loc=70,0\nabcdefghijk", "\"abcdefghijk\" runs 8 pixel(s) past the right edge of the page (640 x 480 pixels), in " },
        { "doc=long.txt,70,0", "doc=: 2 line(s) of the document run past the right edge" },
        { "loc=0,30\nx", "starts below the bottom" },
        { "vloc=0,470\nx", "runs below the bottom" },
        { "vpic=s.bmp,600,0", "96 x 32 pixels at 600, 0, lies partly off the page" },
        { "vpic=s.bmp,700,0", "wholly off the page" },
        { "vpic=s.bmp,0,0,,80,0,32,32", "32 x 32 pixels at 80, 0, reaches outside the picture (96 x 32 pixels)" },
        { "pic=s.bmp,0,0,,0,0,32", "3 of the four cut-out values" },
        { "loc=1,2,3,4", "arguments 3, 4 are not read" },
        { "text\ncolor=FFFFFF", "what this page drew from line 1" },
        { "a\n//\n//\nb", "page 2 (lines 3 to 3) draws nothing; the reader sees page 1 again" },
        { "font=NoSuchFontAnywhere", "the font \"NOSUCHFONTANYWHERE\" is not installed; the page draws it in " },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.story);
        [&] {
            const std::vector<Finding> findings = check(testCase.story);
            ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
            // Looks for a part of the message, so the text around it may change. The parts ending
            // in "in " stop there and leave open what is named next.
            EXPECT_TRUE(findings[0].message.contains(QString::fromUtf8(testCase.says))) << findings[0].message.toStdString();
        }();
    }
}

// Past the tenth argument the old finding stays; the ones the command does
// not read before it have the new one.
TEST_F(PageCheckTest, UnreadAndTooManyArgumentsAreBothReported)
{
    // "loc=" reads two arguments. The third to the tenth share one unread-arguments finding, and
    // the eleventh gives too-many-arguments instead.
    const std::vector<Finding> findings = check("loc=1,2,3,4,5,6,7,8,9,10,11");
    std::vector<std::string> codes;
    for (const Finding& finding : findings)
        codes.push_back(finding.code.toStdString());
    EXPECT_EQ(codes, (std::vector<std::string> { "too-many-arguments", "unread-arguments" })) << findingsText(findings);
}

// Stories no author writes still run to their end, each page as the
// viewer would run it: absurd sizes and places, and a line of megabytes,
// which is measured only as far as a page can show it.
TEST_F(PageCheckTest, AbsurdPagesAreRunToTheirEnd)
{
    // 4 << 20 is 4,194,304 characters, far more than fits across a page of ordinary size.
    const QByteArray longLine(4 << 20, 'x');
    // The story is a QByteArray because the first one is joined with the long line at run time.
    const struct {
        QByteArray story;
        const char* code;
    } cases[] {
        { "frame=99999999,99999999\nloc=0,0\n" + longLine, "text-past-right-edge" },
        // A window of no size is one pixel, as the viewer's is.
        { "frame=-5,0\nx", "text-below-page" },
        { "font=,99999\nx", "text-below-page" },
        { "deffont=,99999999\nloc=99999999,0\nx", "text-below-page" },
        { "loc=99999999,99999999\nx", "text-below-page" },
        { "vpic=s.bmp,-99999999,99999999,,0,0,99999999,99999999", "cut-out-outside-picture" },
        { "vpic=s.bmp,-99999999,99999999,,0,0,99999999,99999999", "picture-off-page" },
        { "pic=s.bmp,R99999999,B-99999999,99999999", "picture-off-page" },
    };
    for (const auto& testCase : cases) {
        // Cut to 60 bytes so that a failure does not print the megabytes of the first story.
        SCOPED_TRACE(testCase.story.left(60).toStdString());
        const std::vector<Finding> findings = check(testCase.story);
        // Such stories can give several findings, so each row asks just for one code among them.
        // The two rows with the same "vpic=" story look for different codes in it.
        const bool found = std::any_of(findings.cbegin(), findings.cend(),
            [&testCase](const Finding& finding) { return finding.code == QLatin1String(testCase.code); });
        EXPECT_TRUE(found) << findingsText(findings);
    }
    // In the default window the same line gives one finding, and its message says "more than"
    // because the measuring stops before the line ends, so the full overrun is not known.
    const std::vector<Finding> findings = check("loc=70,0\n" + longLine);
    ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
    EXPECT_TRUE(findings[0].message.contains(u"runs more than ")) << findings[0].message.toStdString();
}

// A missing file keeps the finding it had, and only that one.
TEST_F(PageCheckTest, AMissingFileIsNoMissingArgument)
{
    // A command such as "loc=" with nothing after it gives missing-arguments, but these three take
    // a file first and must not be reported twice. The blank in the last one counts as nothing
    // given.
    for (const char* story : { "doc=", "pic=", "backpic= " }) {
        SCOPED_TRACE(story);
        [&] {
            const std::vector<Finding> findings = check(story);
            ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
            EXPECT_EQ(findings[0].code, u"file-not-given");
        }();
    }
}

// A page drawn as the viewer draws it follows what the page before left:
// the base font a "deffont=" set and the window a "frame=" sized.
TEST_F(PageCheckTest, PagesKeepWhatTheStoryLeft)
{
    // The last x is on row 7, which with cells 32 high starts at 224, inside the page, and ends at
    // 256, below its 240. With the base font's 16 pixels it would end at 128, and in the default
    // window 256 would still fit. So the finding appears only if both settings last to the third
    // page.
    const std::vector<Finding> findings = check("frame=320,240\ndeffont=,32\nx\n//\nloc=9,0\nabcdefghijk\n//\nloc=0,7\nx");
    ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
    // Cells of 16 x 32 pixels now: 144 + 11 x 16 = 320 fits, eight lines of 32 do not.
    EXPECT_EQ(findings[0].code, u"text-below-page");
    // The line of the x itself, not of the "loc=0,7" before it that sets its place.
    EXPECT_EQ(findings[0].line, 9);
}

} // namespace tolve

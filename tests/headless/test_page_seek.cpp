#include "FileBytes.h"
#include "PictureBytes.h"

#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

struct SeekCase final {
    const char* testName;
    const char* story;
    int colorDepth = 32;
    bool color256 = false;
};

void PrintTo(const SeekCase& seek, std::ostream* out)
{
    *out << seek.testName;
}

// A page turn reached by seeking is drawn as in a run that drew every turn:
// the same pixels, the same place in the story and the same window.
class PageSeek : public testing::TestWithParam<SeekCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(writeBytes(m_dir.filePath("red.bmp"), bitmap(40, 30, qRgb(255, 0, 0))));
        ASSERT_TRUE(writeBytes(m_dir.filePath("blue.bmp"), bitmap(24, 24, qRgb(0, 0, 255))));
        ASSERT_TRUE(writeBytes(m_dir.filePath("note.txt"), "a note\r\nof two lines\r\n"));
        m_story = m_dir.filePath("s.tlv");
        ASSERT_TRUE(writeBytes(m_story, GetParam().story));
    }

    std::unique_ptr<HeadlessViewer> viewer()
    {
        Settings settings = settingsWithoutFile(320, 240);
        settings.color256 = GetParam().color256;
        HeadlessSetup setup;
        setup.width = 320;
        setup.height = 240;
        setup.colorDepth = GetParam().colorDepth;
        return std::make_unique<HeadlessViewer>(m_screen, settings, m_story, setup);
    }

    FixedScreen m_screen { 1024, 768, 96 };
    QTemporaryDir m_dir;
    QString m_story;
};

struct TurnSeen final {
    QImage page;
    qint64 next = 0;
    int pictureTurn = 0;
    double windowWidth = 0;
    double windowHeight = 0;
};

TurnSeen seen(HeadlessViewer& viewer)
{
    return { viewer.shownPage(), viewer.session().pagePosition(), viewer.session().state().pictureTurn,
        viewer.window().widthTwips(), viewer.window().heightTwips() };
}

TEST_P(PageSeek, IsPixelForPixelTheTurnOfAWholeRun)
{
    QList<TurnSeen> whole;
    const std::unique_ptr<HeadlessViewer> run = viewer();
    do {
        ASSERT_TRUE(run->turn());
        whole.append(seen(*run));
    } while (!(run->session().pagePosition() == 1 && run->session().state().pictureTurn == 0) && whole.size() < 40);
    ASSERT_GT(whole.size(), 2);

    // One viewer seeks every turn, forwards and back, as an author's
    // viewer does; each seek starts the run again.
    const std::unique_ptr<HeadlessViewer> seeking = viewer();
    const QList<int> order { 2, int(whole.size()), 1, 3, int(whole.size()) - 1 };
    for (int turn : order) {
        SCOPED_TRACE(turn);
        const SeekResult reached = seeking->reachTurn(turn);
        EXPECT_EQ(reached.turn, turn);
        const TurnSeen now = seen(*seeking);
        const TurnSeen& expected = whole[turn - 1];
        EXPECT_EQ(now.page, expected.page);
        EXPECT_EQ(now.next, expected.next);
        EXPECT_EQ(now.pictureTurn, expected.pictureTurn);
        EXPECT_EQ(now.windowWidth, expected.windowWidth);
        EXPECT_EQ(now.windowHeight, expected.windowHeight);
    }
    // Past the end the story shows its last turn.
    const std::unique_ptr<HeadlessViewer> past = viewer();
    EXPECT_EQ(past->reachTurn(int(whole.size()) + 5).turn, whole.size());
    EXPECT_EQ(past->shownPage(), whole.constLast().page);
}

INSTANTIATE_TEST_SUITE_P(Stories, PageSeek,
    testing::Values(
        SeekCase { "ClearedPages", "cls\r\none\r\n//\r\ncls\r\ntwo\r\n//\r\ncls\r\nthree\r\n//\r\ncls\r\nfour\r\n" },
        // Every page draws over the ones before it: all of them show.
        SeekCase { "PagesDrawnOverEachOther", "one\r\n//\r\nloc=5,2\r\ntwo\r\n//\r\nloc=10,4\r\nthree\r\n//\r\nfour\r\n" },
        SeekCase { "SomePagesClearInTheirMiddle",
            "one\r\n//\r\ntwo;\r\ncls\r\nthree\r\n//\r\nfour;\r\n and on\r\n//\r\nfive\r\n//\r\ncls\r\nsix\r\n" },
        SeekCase { "BackColoursAndTextColours",
            "color=FF0000,00FF00\r\nred on green\r\n//\r\ncolor=0000FF\r\nblue on green\r\n//\r\ncolor=,FFFFFF\r\nx\r\n//\r\ny\r\n" },
        SeekCase { "FramesFontsAndSpacing",
            "frame=200,150,0\r\nsmall;\r\nsmaller\r\n//\r\nfont=,2\r\nspace=30,10\r\nbig\r\n//\r\nframe=300,200,0\r\ndeffont=,24\r\nnow\r\n//\r\nlast\r\n" },
        SeekCase { "PicturesAndDocuments",
            "pic=red.bmp,1,1\r\n//\r\nvpic=blue.bmp,50,40\r\ndoc=note.txt\r\n//\r\ncls\r\nbackpic=blue.bmp\r\n//\r\npic=red.bmp,3,3,200\r\n" },
        // In 256-colour mode each picture is a turn of its own, and each
        // erases the one before.
        SeekCase { "OnePictureATurnIn256Colours",
            "pic=red.bmp,1,1\r\npic=blue.bmp,5,5\r\ntext\r\n//\r\npic=blue.bmp,2,2\r\n//\r\ncls\r\npic=red.bmp,4,4\r\npic=red.bmp,8,8\r\n",
            8, true }),
    [](const testing::TestParamInfo<SeekCase>& seek) { return std::string(seek.param.testName); });

// The turns passed on the way are not drawn: a trace holds nothing of them.
TEST(PageSeekTrace, TracesTheTurnShownOnly)
{
    QTemporaryDir dir;
    const QString story = dir.filePath("s.tlv");
    ASSERT_TRUE(writeBytes(story, "cls\r\none\r\n//\r\ncls\r\ntwo\r\n//\r\ncls\r\nthree\r\n"));
    QBuffer trace;
    trace.open(QIODevice::WriteOnly);
    HeadlessSetup setup;
    setup.trace = &trace;
    const FixedScreen screen(1024, 768, 96);
    HeadlessViewer viewer(screen, settingsWithoutFile(640, 480), story, setup);
    QList<std::pair<int, bool>> drawn;
    viewer.reachTurn(3, [&](int turn, bool shown) { drawn.append({ turn, shown }); });
    EXPECT_EQ(drawn, (QList<std::pair<int, bool>> { { 3, true } }));
    EXPECT_FALSE(trace.data().contains("one"));
    EXPECT_FALSE(trace.data().contains("two"));
    EXPECT_TRUE(trace.data().contains("three"));
}

} // namespace

} // namespace tolve

#include "FileBytes.h"
#include "GothicSettings.h"
#include "PictureBytes.h"
#include "app/ViewerArguments.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

// Three pages, each naming itself; the first sets colours the later ones
// keep, so a page reached without them would look otherwise.
const QByteArray Story = "color=0000FF,00FFFF\r\npage one\r\n//\r\npage two\r\nsecond line\r\n//\r\npage three\r\n";

// The same story after an edit above its second page: that page's old
// offset now falls in the middle of a line.
const QByteArray Edited = "color=0000FF,00FFFF\r\nA longer first page\r\nwith more lines\r\n//\r\nBegin the story now.\r\n//\r\npage three\r\n";

// Generous: a loaded machine may take long to notice and draw.
constexpr int Patience = 20000;

// Replaces a file as editors that save by rename do: a new file, a new inode.
bool saveByRename(const QString& path, const QByteArray& bytes)
{
    const QString written = path + QStringLiteral(".new");
    return writeBytes(written, bytes) && std::rename(QFile::encodeName(written), QFile::encodeName(path)) == 0;
}

class ViewerFollowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_story = m_dir.filePath(QStringLiteral("story.tlv"));
        ASSERT_TRUE(writeBytes(m_story, Story));
    }

    // A window as the viewer starts one, at a turn and following if asked.
    // The settling time is longer than the viewer's own, so that a test
    // writer held up between truncating a file and writing it on a busy
    // machine is not shown half.
    std::unique_ptr<ViewerWindow> open(int turn, bool follow, FollowTiming timing = { 300, 300 })
    {
        const Settings settings = withGothicFont();
        auto window = std::make_unique<ViewerWindow>(settings, m_story);
        window->tellPagesTo([this](const QString& line) { m_told.append(line); });
        window->openAtTurn(turn);
        if (follow)
            window->followStory(timing);
        const double twipsPerPixelX = window->screenOf().twipsPerPixelX();
        const double twipsPerPixelY = window->screenOf().twipsPerPixelY();
        window->moveTo({ 0, 0, 320 * twipsPerPixelX, 200 * twipsPerPixelY });
        window->show();
        return window;
    }

    static QStringList lines(ViewerWindow& window) { return window.printedPage().lines(); }

    QString toldLine(int turn, int line) const
    {
        return QStringLiteral("tolve: turn %1 from line %2 of %3").arg(turn).arg(line).arg(m_story);
    }

    bool toldAtLeast(qsizetype count)
    {
        return QTest::qWaitFor([&] { return m_told.size() >= count; }, Patience);
    }

    QTemporaryDir m_dir;
    QString m_story;
    QStringList m_told;
};

TEST_F(ViewerFollowTest, OpensAtAPageTurnAsAReaderWhoTurnedToItSeesIt)
{
    const std::unique_ptr<ViewerWindow> atTwo = open(2, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return atTwo->pageShown(); }, Patience));
    EXPECT_EQ(atTwo->shownTurn(), 2);
    EXPECT_EQ(lines(*atTwo), (QStringList { "page two", "second line" }));

    const std::unique_ptr<ViewerWindow> turned = open(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return turned->pageShown(); }, Patience));
    QTest::keyClick(&turned->pageWidget(), Qt::Key_Space);
    EXPECT_EQ(turned->shownTurn(), 2);
    EXPECT_EQ(atTwo->pageSurface().flushedImage(), turned->pageSurface().flushedImage());
    // Only following tells the pages shown.
    EXPECT_TRUE(m_told.isEmpty());

    // The turns go on from there, and round to the first page.
    QTest::keyClick(&atTwo->pageWidget(), Qt::Key_Space);
    EXPECT_EQ(atTwo->shownTurn(), 3);
    QTest::keyClick(&atTwo->pageWidget(), Qt::Key_Space);
    EXPECT_EQ(atTwo->shownTurn(), 1);
    EXPECT_EQ(lines(*atTwo), QStringList { "page one" });
}

TEST_F(ViewerFollowTest, AStoryOfFewerTurnsOpensAtItsLast)
{
    const std::unique_ptr<ViewerWindow> window = open(9, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pageShown(); }, Patience));
    EXPECT_EQ(window->shownTurn(), 3);
    EXPECT_EQ(lines(*window), QStringList { "page three" });
}

struct SaveCase final {
    const char* testName;
    bool byRename;
};

void PrintTo(const SaveCase& save, std::ostream* out)
{
    *out << save.testName;
}

class ViewerFollowsSaves : public ViewerFollowTest, public testing::WithParamInterface<SaveCase> {
protected:
    bool save(const QByteArray& bytes)
    {
        return GetParam().byRename ? saveByRename(m_story, bytes) : writeBytes(m_story, bytes);
    }
};

TEST_P(ViewerFollowsSaves, ShowsThePageAtItsTurnInTheStoryAsSaved)
{
    const std::unique_ptr<ViewerWindow> window = open(2, true);
    ASSERT_TRUE(toldAtLeast(1));
    EXPECT_EQ(m_told, QStringList { toldLine(2, 4) });
    const BgrColor storyBack = window->pageSurface().backColor();
    ASSERT_NE(storyBack, 0xFFFFFFu);

    ASSERT_TRUE(save(Edited));
    ASSERT_TRUE(toldAtLeast(2));
    EXPECT_EQ(m_told.value(1), toldLine(2, 5));
    EXPECT_EQ(window->shownTurn(), 2);
    EXPECT_EQ(lines(*window), QStringList { "Begin the story now." });
    // Drawn as a reader reaching it sees it: with the first page's colours.
    EXPECT_EQ(window->pageSurface().backColor(), storyBack);

    // Saved again, it is followed again: a rename left no file unwatched.
    ASSERT_TRUE(save("one\r\n//\r\ntwo\r\n//\r\nthree\r\n"));
    ASSERT_TRUE(toldAtLeast(3));
    EXPECT_EQ(m_told.value(2), toldLine(2, 3));
    EXPECT_EQ(lines(*window), QStringList { "two" });

    // A story that now has fewer turns shows its last one.
    ASSERT_TRUE(save("only page\r\n"));
    ASSERT_TRUE(toldAtLeast(4));
    EXPECT_EQ(m_told.value(3), toldLine(1, 1));
    EXPECT_EQ(lines(*window), QStringList { "only page" });
    EXPECT_EQ(m_told.size(), 4);
}

TEST_P(ViewerFollowsSaves, APictureOfThePageIsFollowedToo)
{
    const QString picture = m_dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(writeBytes(picture, bitmap(20, 20, qRgb(255, 0, 0))));
    ASSERT_TRUE(writeBytes(m_story, "first\r\n//\r\npic=p.bmp,0,0\r\n"));
    const std::unique_ptr<ViewerWindow> window = open(2, true);
    ASSERT_TRUE(toldAtLeast(1));
    EXPECT_EQ(window->pageSurface().flushedImage().pixel(5, 5), qRgb(255, 0, 0));

    ASSERT_TRUE(GetParam().byRename ? saveByRename(picture, bitmap(20, 20, qRgb(0, 0, 255)))
                                    : writeBytes(picture, bitmap(20, 20, qRgb(0, 0, 255))));
    ASSERT_TRUE(toldAtLeast(2));
    EXPECT_EQ(m_told.value(1), toldLine(2, 3));
    EXPECT_EQ(window->pageSurface().flushedImage().pixel(5, 5), qRgb(0, 0, 255));
}

TEST_P(ViewerFollowsSaves, ADocumentOfThePageIsFollowedToo)
{
    const QString note = m_dir.filePath(QStringLiteral("note.txt"));
    ASSERT_TRUE(writeBytes(note, "the old note\r\n"));
    ASSERT_TRUE(writeBytes(m_story, "first\r\n//\r\ndoc=note.txt\r\n"));
    const std::unique_ptr<ViewerWindow> window = open(2, true);
    ASSERT_TRUE(toldAtLeast(1));
    EXPECT_EQ(lines(*window), QStringList { "the old note" });

    ASSERT_TRUE(GetParam().byRename ? saveByRename(note, "a new note\r\n") : writeBytes(note, "a new note\r\n"));
    ASSERT_TRUE(toldAtLeast(2));
    EXPECT_EQ(lines(*window), QStringList { "a new note" });
}

INSTANTIATE_TEST_SUITE_P(Saves, ViewerFollowsSaves,
    testing::Values(SaveCase { "InPlace", false }, SaveCase { "ByRename", true }),
    [](const testing::TestParamInfo<SaveCase>& save) { return std::string(save.param.testName); });

TEST_F(ViewerFollowTest, AStoryCaughtHalfWrittenIsReadAgainNotShownHalf)
{
    // A settling time far longer than the pause between the two writes.
    const std::unique_ptr<ViewerWindow> window = open(2, true, { 2500, 300 });
    ASSERT_TRUE(toldAtLeast(1));
    // The edit cut off in the middle of its second page's line.
    ASSERT_TRUE(writeBytes(m_story, Edited.left(Edited.indexOf("story"))));
    QTest::qWait(100);
    ASSERT_TRUE(writeBytes(m_story, Edited));
    ASSERT_TRUE(toldAtLeast(2));
    EXPECT_EQ(lines(*window), QStringList { "Begin the story now." });
    // Nothing more comes: the half was never shown.
    QTest::qWait(400);
    EXPECT_EQ(m_told.size(), 2);
}

// A picture the page names but the folder lacks is drawn once it is there.
TEST_F(ViewerFollowTest, AMissingPictureIsDrawnOnceItIsWritten)
{
    ASSERT_TRUE(writeBytes(m_story, "pic=late.bmp,0,0\r\n"));
    const std::unique_ptr<ViewerWindow> window = open(1, true);
    ASSERT_TRUE(toldAtLeast(1));
    EXPECT_EQ(window->pageSurface().flushedImage().pixel(5, 5), qRgb(255, 255, 255));
    ASSERT_TRUE(saveByRename(m_dir.filePath(QStringLiteral("late.bmp")), bitmap(20, 20, qRgb(255, 0, 0))));
    ASSERT_TRUE(toldAtLeast(2));
    EXPECT_EQ(window->pageSurface().flushedImage().pixel(5, 5), qRgb(255, 0, 0));
}

TEST_F(ViewerFollowTest, AStoryMovedAwayIsWaitedFor)
{
    const std::unique_ptr<ViewerWindow> window = open(2, true);
    ASSERT_TRUE(toldAtLeast(1));
    const QString away = m_story + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(m_story, away));
    QTest::qWait(400);
    EXPECT_EQ(m_told.size(), 1);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(writeBytes(m_story, Edited));
    ASSERT_TRUE(toldAtLeast(2));
    EXPECT_EQ(lines(*window), QStringList { "Begin the story now." });
}

// Shift and a click draw the page again: from its offset while the story is
// as it was, else at its turn in the story as it is now, never from the
// middle of a line.
TEST_F(ViewerFollowTest, DrawingAgainAfterAnEditShowsTheTurnInTheNewStory)
{
    const std::unique_ptr<ViewerWindow> window = open(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pageShown(); }, Patience));
    QTest::keyClick(&window->pageWidget(), Qt::Key_Space);
    QTest::mouseClick(&window->pageWidget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    EXPECT_EQ(window->shownTurn(), 2);
    EXPECT_EQ(lines(*window), (QStringList { "page two", "second line" }));

    ASSERT_TRUE(writeBytes(m_story, Edited));
    QTest::mouseClick(&window->pageWidget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    EXPECT_EQ(window->shownTurn(), 2);
    EXPECT_EQ(lines(*window), QStringList { "Begin the story now." });
    QTest::keyClick(&window->pageWidget(), Qt::Key_Space);
    EXPECT_EQ(window->shownTurn(), 3);
    EXPECT_EQ(lines(*window), QStringList { "page three" });
}

TEST(ViewerArguments, OptionsComeFirstAndTheRestIsTheStory)
{
    struct Case final {
        QStringList words;
        int page;
        bool watch;
        const char* tail;
        const char* error;
    };
    const Case cases[] = {
        { { "my", "story.tlv" }, 1, false, "my story.tlv", "" },
        { { "--page", "3", "my", "story.tlv" }, 3, false, "my story.tlv", "" },
        { { "--page=12", "--watch", "s.tlv" }, 12, true, "s.tlv", "" },
        { { "--watch", "--page", "2", "--", "--watch" }, 2, true, "--watch", "" },
        { { "--watch" }, 1, true, "", "" },
        { { "--", "--page", "3" }, 1, false, "--page 3", "" },
        // The first word that is no option ends them.
        { { "s.tlv", "--watch" }, 1, false, "s.tlv --watch", "" },
        { { "-reverse" }, 1, false, "-reverse", "" },
        { { "--Watch", "s.tlv" }, 1, false, "--Watch s.tlv", "" },
        { { "--page" }, 1, false, "", "--page needs a value" },
        { { "--page", "0", "s.tlv" }, 1, false, "", "bad --page value: 0" },
        { { "--page", "s.tlv" }, 1, false, "", "bad --page value: s.tlv" },
        { { "--page=-2", "s.tlv" }, 1, false, "", "bad --page value: -2" },
        { { "--page", "+2", "s.tlv" }, 1, false, "", "bad --page value: +2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(u'|').toStdString());
        const ViewerArguments read = readViewerArguments(c.words);
        EXPECT_EQ(read.error, QString::fromUtf8(c.error));
        if (!read.error.isEmpty())
            continue;
        EXPECT_EQ(read.page, c.page);
        EXPECT_EQ(read.watch, c.watch);
        EXPECT_EQ(read.tail, QString::fromUtf8(c.tail));
        EXPECT_EQ(read.request, ViewerRequest::ShowStory);
    }
    EXPECT_EQ(readViewerArguments({ "--help" }).request, ViewerRequest::PrintUsage);
    EXPECT_EQ(readViewerArguments({ "--page", "2", "--help" }).tail, QStringLiteral("--help"));
}

} // namespace

} // namespace tolve

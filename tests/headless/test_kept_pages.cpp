#include "headless/HeadlessViewer.h"
#include "base/FileStamp.h"

#include "base/TextEncoding.h"
#include "story/SurfaceState.h"

#include "FileBytes.h"
#include "PictureBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

constexpr qint64 LongAgo = 978307200;

// Dates a file long ago, as a story's files are, so the caches trust it;
// each day another stamp.
void dateBack(const QString& path, int day = 0)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(LongAgo + day * 86400), QFileDevice::FileModificationTime));
}

// A story with its pictures and a document, in a folder of its own.
class StoryFolder final {
public:
    StoryFolder(const QStringList& story, int day = 0)
    {
        write(QStringLiteral("RED.BMP"), bitmap(40, 20, qRgb(200, 0, 0)), day);
        write(QStringLiteral("TILE.BMP"), bitmap(30, 25, qRgb(0, 120, 60)), day);
        write(QStringLiteral("NOTE.TXT"), encodeText(QStringLiteral("一行目\r\n二行目\r\nthird"), TextEncoding::Cp932), day);
        write(QStringLiteral("story.tlv"), encodeText(story.join(QStringLiteral("\r\n")), TextEncoding::Cp932), day);
    }

    void write(const QString& name, const QByteArray& bytes, int day)
    {
        ASSERT_TRUE(writeBytes(path(name), bytes));
        dateBack(path(name), day);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

HeadlessSetup setupFor(int colorDepth, double ratio, bool keepPages)
{
    HeadlessSetup setup;
    setup.colorDepth = colorDepth;
    setup.devicePixelRatio = ratio;
    setup.caches.keepPages = keepPages;
    return setup;
}

Settings withPageSound()
{
    Settings settings = settingsWithoutFile(640, 480);
    settings.pageSound = true;
    return settings;
}

// The same story read twice side by side, one reading keeping its pages.
struct TwoReadings final {
    TwoReadings(const QString& story, int colorDepth = 32, double ratio = 1)
        : kept(FixedScreen(1024, 768, 96), withPageSound(), story, setupFor(colorDepth, ratio, true))
        , drawn(FixedScreen(1024, 768, 96), withPageSound(), story, setupFor(colorDepth, ratio, false))
    {
    }

    // Turns both and requires them to show and hold the same.
    void turnAndCompare(int turn)
    {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        ASSERT_EQ(kept.turn(), drawn.turn());
        EXPECT_TRUE(kept.page().image() == drawn.page().image());
        EXPECT_TRUE(kept.session().state() == drawn.session().state());
        EXPECT_TRUE(kept.session().printedPage() == drawn.session().printedPage());
        EXPECT_EQ(kept.session().pagePosition(), drawn.session().pagePosition());
        EXPECT_EQ(kept.session().previousPagePosition(), drawn.session().previousPagePosition());
        EXPECT_TRUE(surfaceStateOf(kept.page()) == surfaceStateOf(drawn.page()));
        EXPECT_EQ(kept.window().beeps(), drawn.window().beeps());
        EXPECT_EQ(kept.window().left(), drawn.window().left());
        EXPECT_EQ(kept.window().top(), drawn.window().top());
        EXPECT_EQ(kept.window().widthTwips(), drawn.window().widthTwips());
        EXPECT_EQ(kept.window().heightTwips(), drawn.window().heightTwips());
        EXPECT_EQ(kept.window().backColor(), drawn.window().backColor());
    }

    HeadlessViewer kept;
    HeadlessViewer drawn;
};

struct PageCase final {
    const char* name;
    QStringList story;
    int colorDepth = 32;
    double ratio = 1;
};

const QList<PageCase>& pageCases()
{
    static const QList<PageCase> cases {
        { "text", { "cls", "一行目の文字", "space=2,3", "spaced", "//", "cls", "next page", "//" } },
        { "pictures", { "cls", "pic=red.bmp,C,C", "pic=RED.BMP,10,2,50", "//", "cls", "vpic=red.bmp,5,5", "//" } },
        { "tiles", { "backpic=tile.bmp", "text on tiles", "//", "backpic=TILE.BMP,70", "//" } },
        { "256 colours", { "hicolor=1", "cls", "pic=red.bmp", "pic=red.bmp,5,5", "pic=tile.bmp,R,B", "//", "cls", "x", "//" }, 8 },
        { "documents", { "cls", "doc=note.txt", "doc=NOTE.TXT,5,8", "//", "cls", "after", "//" } },
        { "frame", { "frame=320,240,1", "cls", "small", "//", "frame=640,480,0", "color=FFFF00,0000FF", "big", "//" } },
        { "no clear", { "color=00FF00", "over the page before", "//", "loc=3,3", "again over it", "pic=red.bmp", "//",
            "cls", "cleared", "//" } },
        { "fonts and colours carried on", { "deffont=,24", "font=,20", "color=000080,FFFFFF", "cls", "big", "//",
            "more in the same", "//" } },
        { "at 2x", { "cls", "pic=red.bmp,C,C", "sharp text", "//", "backpic=tile.bmp", "//" }, 32, 2 },
        { "2x without a clear", { "text", "//", "more", "pic=red.bmp", "//" }, 32, 2 },
    };
    return cases;
}

} // namespace

TEST(KeptPages, EveryPageAndStateEqualsThePageDrawnAfresh)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    for (const PageCase& pageCase : pageCases()) {
        SCOPED_TRACE(pageCase.name);
        const StoryFolder folder(pageCase.story);
        TwoReadings readings(folder.path(QStringLiteral("story.tlv")), pageCase.colorDepth, pageCase.ratio);
        for (int turn = 0; turn < 16; ++turn)
            readings.turnAndCompare(turn);
        EXPECT_GE(readings.kept.session().keptPages()->shownCount(), 8);
    }
}

TEST(KeptPages, TheDemoStoryLooksTheSameTurnAfterTurnPastItsEnd)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    QTemporaryDir dir;
    const QDir demo(QStringLiteral(TOLVE_SOURCE_DIR "/examples/demo"));
    for (const QString& name : demo.entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(demo.filePath(name), dir.filePath(name)));
        dateBack(dir.filePath(name));
    }
    const struct {
        int colorDepth;
        double ratio;
    } displays[] = { { 32, 1 }, { 32, 2 }, { 8, 1 } };
    for (const auto& display : displays) {
        SCOPED_TRACE(testing::Message() << display.colorDepth << " bits at " << display.ratio);
        TwoReadings readings(dir.filePath(QStringLiteral("demo.tlv")), display.colorDepth, display.ratio);
        for (int turn = 0; turn < 40; ++turn)
            readings.turnAndCompare(turn);
        EXPECT_GE(readings.kept.session().keptPages()->shownCount(), 20);
    }
}

// A file changed on disk gets a new stamp, and the page naming it is drawn
// from it, not shown as kept.
TEST(KeptPages, APageIsDrawnAfreshOnceAFileItNamesChanges)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    struct Change final {
        const char* name;
        QString file;
        QByteArray bytes;
    };
    const QList<Change> changes {
        { "picture", QStringLiteral("RED.BMP"), bitmap(40, 20, qRgb(0, 0, 250)) },
        { "document", QStringLiteral("NOTE.TXT"), QByteArray("changed\r\nlines") },
        { "story", QStringLiteral("story.tlv"), QByteArray("cls\r\nother text\r\n//\r\n") },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        StoryFolder folder({ "cls", "pic=red.bmp,C,C", "doc=note.txt" });
        TwoReadings readings(folder.path(QStringLiteral("story.tlv")));
        const KeptPages& keptPages = *readings.kept.session().keptPages();
        for (int turn = 0; turn < 3; ++turn)
            readings.turnAndCompare(turn);
        const qint64 shown = keptPages.shownCount();
        ASSERT_GT(shown, 0);
        const QImage before = readings.kept.page().image();
        folder.write(change.file, change.bytes, 1);
        readings.turnAndCompare(3);
        EXPECT_EQ(keptPages.shownCount(), shown);
        EXPECT_FALSE(readings.kept.page().image() == before);
    }
}

// With a trace every page is drawn, so each turn traces its operations.
TEST(KeptPages, ATracedReadingDrawsEveryPage)
{
    const StoryFolder folder({ "cls", "text" });
    QBuffer trace;
    trace.open(QIODevice::ReadWrite);
    HeadlessSetup setup;
    setup.trace = &trace;
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(640, 480), folder.path(QStringLiteral("story.tlv")), setup);
    for (int turn = 0; turn < 3; ++turn)
        ASSERT_TRUE(viewer.turn());
    EXPECT_EQ(trace.data().count("\"op\":\"text\""), 3);
    EXPECT_EQ(viewer.session().keptPages()->shownCount(), 0);
}

} // namespace tolve

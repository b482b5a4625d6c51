#include "headless/HeadlessViewer.h"
#include "base/FileStamp.h"

#include "base/TextEncoding.h"
#include "story/SurfaceState.h"

#include "ClockTick.h"
#include "FaultyReads.h"
#include "FileBytes.h"
#include "FileStamps.h"
#include "PictureBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

namespace tolve {

namespace {

// Seconds since the epoch; dateBack adds 86400 for each day, so day 0 and day 1 give different
// stamps that are both old.
constexpr qint64 LongAgo = 978307200;

// Dates a file long ago, as a story's files are, so the caches trust it;
// each day another stamp.
void dateBack(const QString& path, int day = 0)
{
    setModified(path, QDateTime::fromSecsSinceEpoch(LongAgo + day * 86400));
}

// A story with its pictures and a document, in a folder of its own.
class StoryFolder final {
public:
    StoryFolder(const QStringList& story, int day = 0)
    {
        // The names on disk are in capitals while many story lines write them small, so the
        // stories also exercise finding files whatever the case.
        write(QStringLiteral("RED.BMP"), bitmap(40, 20, qRgb(200, 0, 0)), day);
        write(QStringLiteral("TILE.BMP"), bitmap(30, 25, qRgb(0, 120, 60)), day);
        write(QStringLiteral("NOTE.TXT"), encodeText(QStringLiteral("一行目\r\n二行目\r\nthird"), TextEncoding::Cp932), day);
        write(QStringLiteral("story.tlv"), encodeText(story.join(QStringLiteral("\r\n")), TextEncoding::Cp932), day);
    }

    void write(const QString& name, const QByteArray& bytes, int day)
    {
        ASSERT_TRUE(writeBytes(path(name), bytes));
        dateBack(path(name), day);
        waitPastChangeTime(path(name));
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
    // With the sound on, the beeps compared in turnAndCompare can tell whether a kept page is
    // shown without the sound that drawing it gives.
    Settings settings = settingsWithoutFile(640, 480);
    settings.pageSound = true;
    return settings;
}

// The same story read twice side by side, one reading keeping its pages.
struct TwoReadings final {
    TwoReadings(const QString& story, int colorDepth = 32, double ratio = 1, const Settings& settings = withPageSound())
        : kept(FixedScreen(1024, 768, 96), settings, story, setupFor(colorDepth, ratio, true))
        , drawn(FixedScreen(1024, 768, 96), settings, story, setupFor(colorDepth, ratio, false))
    {
    }

    // Turns both and requires them to show and hold the same.
    void turnAndCompare(int turn)
    {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        ASSERT_EQ(kept.turn(), drawn.turn());
        EXPECT_TRUE(kept.page().flushedImage() == drawn.page().flushedImage());
        EXPECT_TRUE(kept.session().state() == drawn.session().state());
        EXPECT_TRUE(kept.printedPage() == drawn.printedPage());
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
    // Cases that leave out the last fields run at 32 bits and ratio 1. Those without cls draw over
    // the page before, so what they show depends on more than their own lines; a page kept by its
    // lines alone would come out wrong there.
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
        EXPECT_GE(readings.kept.session().keptPages()->pages().shownCount(), 8);
    }
}

TEST(KeptPages, TheDemoStoryLooksTheSameTurnAfterTurnPastItsEnd)
{
    // Dated back or not, its files changed a moment ago by their change time.
    const StampClockOverride trusted(60);
    QTemporaryDir dir;
    const QDir demo(QStringLiteral(TOLVE_SOURCE_DIR "/examples/demo"));
    for (const QString& name : demo.entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(demo.filePath(name), dir.filePath(name))) << name.toStdString();
        dateBack(dir.filePath(name));
    }
    const struct {
        int colorDepth;
        double ratio;
    } displays[] = { { 32, 1 }, { 32, 2 }, { 8, 1 } };
    for (const auto& display : displays) {
        SCOPED_TRACE(testing::Message() << display.colorDepth << " bits at " << display.ratio);
        TwoReadings readings(dir.filePath(QStringLiteral("tolve.tlv")), display.colorDepth, display.ratio);
        for (int turn = 0; turn < 40; ++turn)
            readings.turnAndCompare(turn);
        EXPECT_GE(readings.kept.session().keptPages()->pages().shownCount(), 20);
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
        [&] {
            StoryFolder folder({ "cls", "pic=red.bmp,C,C", "doc=note.txt" });
            TwoReadings readings(folder.path(QStringLiteral("story.tlv")));
            const KeptPages& keptPages = readings.kept.session().keptPages()->pages();
            for (int turn = 0; turn < 3; ++turn)
                readings.turnAndCompare(turn);
            const qint64 shown = keptPages.shownCount();
            ASSERT_GT(shown, 0);
            const QImage before = readings.kept.page().flushedImage();
            folder.write(change.file, change.bytes, 1);
            readings.turnAndCompare(3);
            EXPECT_EQ(keptPages.shownCount(), shown);
            EXPECT_FALSE(readings.kept.page().flushedImage() == before);
        }();
    }
}

// With a trace every page is drawn, so each turn traces its operations: a
// traced page is no page that can be kept, and the reading keeps none.
TEST(KeptPages, ATracedReadingDrawsEveryPage)
{
    const StoryFolder folder({ "cls", "text" });
    QBuffer trace;
    trace.open(QIODevice::ReadWrite);
    HeadlessSetup setup;
    setup.trace = &trace;
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(640, 480), folder.path(QStringLiteral("story.tlv")), setup);
    for (int turn = 0; turn < 3; ++turn)
        ASSERT_TRUE(viewer.turn()) << "turn " << turn;
    EXPECT_EQ(trace.data().count("\"op\":\"text\""), 3);
    EXPECT_EQ(viewer.session().keptPages(), nullptr);
}

namespace {

// The page as a viewer that never read the story before draws it: no
// picture, document or page kept from an earlier look.
QImage drawnAfresh(const QString& story)
{
    HeadlessViewer fresh(FixedScreen(1024, 768, 96), withPageSound(), story, setupFor(32, 1, false));
    fresh.turn();
    return fresh.page().flushedImage();
}

void renameOver(const QString& from, const QString& to)
{
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0) << to.toStdString();
}

} // namespace

// A picture or document replaced by another of the same size and time, a
// symlink retargeted, a folder swapped, a story edited with its time put
// back: neither size nor modification time tells, the inode or the change
// time does. The page is drawn afresh in the reading that keeps its pages,
// and the picture and document caches of the one that does not read anew.
TEST(KeptPages, AFileChangedWithItsSizeAndTimeIsSeen)
{
    // Each change below is made in another tick of the file system's clock
    // than the writes before it, as a reader's are.
    const StampClockOverride trusted(60);
    struct Change final {
        const char* name;
        QStringList story;
        std::function<void(StoryFolder&)> before;
        std::function<void(StoryFolder&)> change;
    };
    const QByteArray blue = bitmap(40, 20, qRgb(0, 0, 250));
    const QByteArray otherNote = encodeText(QStringLiteral("三行目\r\n四行目\r\nfifth"), TextEncoding::Cp932);
    const QList<Change> changes {
        { "a picture renamed over", { "cls", "pic=red.bmp", "doc=note.txt" }, nullptr,
            [&](StoryFolder& folder) {
                folder.write(QStringLiteral("new.bmp"), blue, 0);
                renameOver(folder.path(QStringLiteral("new.bmp")), folder.path(QStringLiteral("RED.BMP")));
            } },
        { "a document copied over with its time", { "cls", "pic=red.bmp", "doc=note.txt" }, nullptr,
            [&](StoryFolder& folder) {
                folder.write(QStringLiteral("new.txt"), otherNote, 0);
                renameOver(folder.path(QStringLiteral("new.txt")), folder.path(QStringLiteral("NOTE.TXT")));
            } },
        { "a symlink retargeted", { "cls", "pic=shown.bmp" },
            [&](StoryFolder& folder) {
                folder.write(QStringLiteral("blue.bmp"), blue, 0);
                ASSERT_TRUE(QFile::link(QStringLiteral("RED.BMP"), folder.path(QStringLiteral("shown.bmp"))));
            },
            [&](StoryFolder& folder) {
                ASSERT_TRUE(QFile::link(QStringLiteral("blue.bmp"), folder.path(QStringLiteral("next.bmp"))));
                renameOver(folder.path(QStringLiteral("next.bmp")), folder.path(QStringLiteral("shown.bmp")));
            } },
        { "a folder swapped", { "cls", "pic=sub\\p.bmp" },
            [&](StoryFolder& folder) {
                ASSERT_TRUE(QDir(folder.path({})).mkpath(QStringLiteral("sub")));
                ASSERT_TRUE(QDir(folder.path({})).mkpath(QStringLiteral("other")));
                folder.write(QStringLiteral("sub/p.bmp"), bitmap(40, 20, qRgb(200, 0, 0)), 0);
                folder.write(QStringLiteral("other/p.bmp"), blue, 0);
            },
            [&](StoryFolder& folder) {
                renameOver(folder.path(QStringLiteral("sub")), folder.path(QStringLiteral("old")));
                renameOver(folder.path(QStringLiteral("other")), folder.path(QStringLiteral("sub")));
            } },
        { "a story edited with its time put back", { "cls", "story text" }, nullptr,
            [&](StoryFolder& folder) {
                folder.write(QStringLiteral("story.tlv"), QByteArray("cls\r\nother text"), 0);
            } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        [&] {
            StoryFolder folder(change.story);
            if (change.before)
                change.before(folder);
            const QString story = folder.path(QStringLiteral("story.tlv"));
            TwoReadings readings(story);
            for (int turn = 0; turn < 3; ++turn)
                readings.turnAndCompare(turn);
            ASSERT_GT(readings.kept.session().keptPages()->pages().shownCount(), 0);
            const QImage before = readings.kept.page().flushedImage();
            change.change(folder);
            readings.turnAndCompare(3);
            EXPECT_FALSE(readings.kept.page().flushedImage() == before);
            EXPECT_TRUE(readings.kept.page().flushedImage() == drawnAfresh(story));
            EXPECT_TRUE(readings.drawn.page().flushedImage() == drawnAfresh(story));
        }();
    }
}

// A document whose read failed (EIO) is read again on the next showing,
// however unchanged its stamp.
TEST(KeptPages, APageDrawnWhileADocumentFailedIsNotKept)
{
    const StampClockOverride trusted(60);
    StoryFolder folder({ "cls", "pic=red.bmp", "doc=note.txt" });
    const QString story = folder.path(QStringLiteral("story.tlv"));
    TwoReadings readings(story);
    {
        FaultyReads disk;
        disk.failFrom(folder.path(QStringLiteral("NOTE.TXT")), 4);
        for (int turn = 0; turn < 3; ++turn)
            readings.turnAndCompare(turn);
    }
    readings.turnAndCompare(3);
    EXPECT_TRUE(readings.kept.page().flushedImage() == drawnAfresh(story));
    EXPECT_TRUE(readings.kept.printedPage() == readings.drawn.printedPage());
    EXPECT_EQ(readings.kept.printedPage().lines().size(), 3);
}

// A picture that could not be read is shown once it is made readable.
TEST(KeptPages, APictureMadeReadableIsShown)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    const StampClockOverride trusted(60);
    StoryFolder folder({ "cls", "pic=red.bmp", "doc=note.txt" });
    const QString story = folder.path(QStringLiteral("story.tlv"));
    TwoReadings readings(story);
    const QString picture = folder.path(QStringLiteral("RED.BMP"));
    ASSERT_TRUE(QFile::setPermissions(picture, QFileDevice::WriteOwner));
    for (int turn = 0; turn < 3; ++turn)
        readings.turnAndCompare(turn);
    ASSERT_TRUE(QFile::setPermissions(picture, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    readings.turnAndCompare(3);
    EXPECT_TRUE(readings.kept.page().flushedImage() == drawnAfresh(story));
}

// A story whose read fails on a page that was kept is told and keeps the
// reader's place, as it does on a page drawn.
TEST(KeptPages, AStoryReadThatFailsOnAKeptPageIsToldAndKeepsThePlace)
{
    const StampClockOverride trusted(60);
    StoryFolder folder({ "cls", "first", "//", "cls", "second" });
    const QString story = folder.path(QStringLiteral("story.tlv"));
    TwoReadings readings(story);
    for (int turn = 0; turn < 6; ++turn)
        readings.turnAndCompare(turn);
    ASSERT_GT(readings.kept.session().keptPages()->pages().shownCount(), 0);
    FaultyReads disk;
    disk.failFrom(story, 6);
    readings.turnAndCompare(6);
    EXPECT_EQ(readings.kept.session().pagePosition(), 1);
}

// A centred window is put in the middle of the screen as it is now, after
// the desktop's resolution changed and back, by the story's centring and
// the settings' alike.
TEST(KeptPages, AScreenOfAnotherSizeMovesACenteredPage)
{
    const StampClockOverride trusted(60);
    Settings centered = withPageSound();
    centered.centered = true;
    const struct {
        const char* name;
        QStringList story;
        Settings settings;
    } cases[] = {
        { "by the story", { "frame=200,150,1", "cls", "centred" }, withPageSound() },
        { "by the settings", { "frame=200,150", "cls", "centred" }, centered },
    };
    for (const auto& centering : cases) {
        SCOPED_TRACE(centering.name);
        StoryFolder folder(centering.story);
        TwoReadings readings(folder.path(QStringLiteral("story.tlv")), 32, 1, centering.settings);
        for (int turn = 0; turn < 3; ++turn)
            readings.turnAndCompare(turn);
        const struct {
            int width;
            int height;
        } screens[] = { { 1920, 1080 }, { 1024, 768 } };
        for (const auto& screen : screens) {
            SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
            readings.kept.screen().resize(screen.width, screen.height);
            readings.drawn.screen().resize(screen.width, screen.height);
            readings.turnAndCompare(screen.width);
            EXPECT_EQ(readings.kept.window().left(), (screen.width - 200) * 15 / 2);
            EXPECT_EQ(readings.kept.window().top(), (screen.height - 150) * 15 / 2);
        }
    }
}

// A page jumped to from the menu is drawn over the page shown then, not
// over the one it was kept on.
TEST(KeptPages, APageThatDoesNotClearJumpedToIsDrawnOverThePageShown)
{
    const StampClockOverride trusted(60);
    StoryFolder folder({ "cls", "color=FF0000", "first", "//", "cls", "second", "//", "over the page before" });
    const QString story = folder.path(QStringLiteral("story.tlv"));
    TwoReadings readings(story);
    for (int turn = 0; turn < 6; ++turn)
        readings.turnAndCompare(turn);
    const qint64 over = readings.kept.session().previousPagePosition();
    ASSERT_GT(readings.kept.session().keptPages()->pages().shownCount(), 0);
    // From the first page straight to the one drawn over the second.
    readings.turnAndCompare(6);
    ASSERT_EQ(readings.kept.session().previousPagePosition(), 1);
    readings.kept.session().setPagePosition(over);
    readings.drawn.session().setPagePosition(over);
    readings.turnAndCompare(7);
}

// Settings confirmed in the options dialog in the middle of a reading
// draw the next pages, kept or not.
TEST(KeptPages, SettingsChangedInTheMiddleOfAReadingDrawTheNextPages)
{
    const StampClockOverride trusted(60);
    StoryFolder folder({ "cls", "一行目の文字", "//", "cls", "second page", "//" });
    TwoReadings readings(folder.path(QStringLiteral("story.tlv")));
    for (int turn = 0; turn < 4; ++turn)
        readings.turnAndCompare(turn);
    Settings changed = readings.kept.session().settings();
    changed.fontName = QStringLiteral("ＭＳ 明朝");
    changed.pageSound = false;
    readings.kept.session().takeSettings(changed);
    readings.drawn.session().takeSettings(changed);
    for (int turn = 4; turn < 8; ++turn)
        readings.turnAndCompare(turn);
}

} // namespace tolve

#include "base/FileCaches.h"
#include "headless/HeadlessViewer.h"

#include "base/Paths.h"

#include "FaultyReads.h"
#include "FileBytes.h"
#include "FileStamps.h"
#include "PictureBytes.h"

#include <QBuffer>
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// A story of two pages in a folder of its own.
class HeadlessStory : public testing::Test {
protected:
    QString startOn(const QByteArray& story)
    {
        const QString path = m_dir.filePath(QStringLiteral("story.tlv"));
        EXPECT_TRUE(writeBytes(path, story));
        return path;
    }

    static HeadlessSetup page(int colorDepth, QIODevice* trace = nullptr)
    {
        HeadlessSetup setup;
        setup.width = 320;
        setup.height = 240;
        setup.colorDepth = colorDepth;
        setup.trace = trace;
        return setup;
    }

    // A picture beside the story, dated long ago as a story's files are, so
    // that a cache trusts it; each day another stamp.
    QString writeOldPicture(const QString& name, QRgb fill, int day)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bitmap(10, 10, fill)));
        setModified(path, QDateTime::fromSecsSinceEpoch(978307200 + day * 86400));
        return path;
    }

    const FixedScreen m_screen { 1024, 768, 96 };
    const QByteArray m_story = "color=FF0000\r\nfirst\r\n//\r\nsecond\r\n";

private:
    QTemporaryDir m_dir;
};

TEST_F(HeadlessStory, TracesOnlyWhereAskedAndDrawsTheSamePageEitherWay)
{
    QBuffer trace;
    trace.open(QIODevice::ReadWrite);
    HeadlessViewer traced(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32, &trace));
    HeadlessViewer plain(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32));
    ASSERT_TRUE(traced.turn());
    ASSERT_TRUE(plain.turn());
    EXPECT_TRUE(trace.data().contains("\"text\":\"first\""));
    EXPECT_EQ(plain.trace(), nullptr);
    EXPECT_EQ(traced.page().flushedImage(), plain.page().flushedImage());
    EXPECT_EQ(traced.session().pagePosition(), plain.session().pagePosition());
}

TEST_F(HeadlessStory, TurnsFromTheFirstPageBackToIt)
{
    HeadlessViewer viewer(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32));
    EXPECT_EQ(viewer.session().pagePosition(), 1);
    ASSERT_TRUE(viewer.turn());
    EXPECT_GT(viewer.session().pagePosition(), 1);
    ASSERT_TRUE(viewer.turn());
    EXPECT_EQ(viewer.session().pagePosition(), 1);
}

TEST_F(HeadlessStory, AMissingStoryDrawsNothing)
{
    HeadlessViewer viewer(m_screen, settingsWithoutFile(320, 240), startOn(m_story) + QStringLiteral(".gone"), page(32));
    EXPECT_FALSE(viewer.turn());
    EXPECT_EQ(viewer.session().pagePosition(), 1);
}

// As tolve-render runs it, without a place of its own for messages: a read
// error is a line on standard error, once, and the turn still counts as one.
TEST_F(HeadlessStory, AReadErrorIsToldOnStandardErrorOnce)
{
    HeadlessViewer viewer(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32));
    FaultyReads disk;
    disk.failFrom(viewer.session().storyPath(), 0);
    testing::internal::CaptureStderr();
    const bool first = viewer.turn();
    const bool second = viewer.turn();
    const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(told, QStringLiteral("ストーリーファイルを読み込めませんでした。 %1\n").arg(displayPath(viewer.session().storyPath())));
    EXPECT_EQ(viewer.session().pagePosition(), 1);
    // A thumbnail is drawn only of a page read whole.
    EXPECT_FALSE(viewer.lastTurnReadWhole());
    disk.heal();
    viewer.turn();
    EXPECT_TRUE(viewer.lastTurnReadWhole());
}

// A display of 256 colours or fewer shows the page through a palette.
TEST_F(HeadlessStory, ThePageIsShownAsTheDisplaysDepthShowsIt)
{
    HeadlessViewer deep(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32));
    HeadlessViewer shallow(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(8));
    deep.turn();
    shallow.turn();
    EXPECT_EQ(deep.shownPage(), deep.page().flushedImage());
    EXPECT_EQ(shallow.shownPage().format(), QImage::Format_Indexed8);
    EXPECT_EQ(shallow.shownPage().size(), QSize(320, 240));
}

// What a run keeps of folders and encodings is its own and ends with it:
// two runs at once never share it.
TEST_F(HeadlessStory, WhatARunKeepsIsItsOwn)
{
    HeadlessViewer first(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32));
    HeadlessViewer second(m_screen, settingsWithoutFile(320, 240), startOn(m_story), page(32));
    const FileCaches* firstCaches = first.session().files();
    EXPECT_NE(firstCaches, nullptr);
    EXPECT_NE(second.session().files(), nullptr);
    EXPECT_NE(second.session().files(), firstCaches);
}

// Caches a caller gives serve every run it starts.
TEST_F(HeadlessStory, FileCachesGivenServeEveryRun)
{
    FileCaches kept;
    HeadlessSetup setup = page(32);
    setup.caches.sharedFiles = &kept;
    HeadlessViewer first(m_screen, settingsWithoutFile(320, 240), startOn(m_story), setup);
    HeadlessViewer second(m_screen, settingsWithoutFile(320, 240), startOn(m_story), setup);
    EXPECT_EQ(first.session().files(), &kept);
    EXPECT_EQ(second.session().files(), &kept);
}

// A caller's picture cache serves run after run, and still sees a file
// rewritten between them.
TEST_F(HeadlessStory, APictureCacheGivenOutlivesItsRunsAndNoticesChangedFiles)
{
    PictureCache kept;
    HeadlessSetup setup = page(32);
    setup.caches.sharedPictures = &kept;
    writeOldPicture(QStringLiteral("p.bmp"), qRgb(0, 0, 255), 1);
    {
        HeadlessViewer first(m_screen, settingsWithoutFile(320, 240), startOn("pic=p.bmp\r\n"), setup);
        EXPECT_EQ(first.session().pictures(), &kept);
        first.turn();
        EXPECT_EQ(first.page().flushedImage().pixel(5, 5), qRgb(0, 0, 255));
    }
    EXPECT_EQ(kept.count(), 1);

    writeOldPicture(QStringLiteral("p.bmp"), qRgb(255, 0, 0), 2);
    HeadlessViewer second(m_screen, settingsWithoutFile(320, 240), startOn("pic=p.bmp\r\n"), setup);
    second.turn();
    EXPECT_EQ(second.page().flushedImage().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(kept.count(), 1);

    setup.caches.keepPictures = false;
    HeadlessViewer uncached(m_screen, settingsWithoutFile(320, 240), startOn("pic=p.bmp\r\n"), setup);
    EXPECT_EQ(uncached.session().pictures(), nullptr);
}

// The window takes whole pixels by the rule every twips-to-pixel conversion
// follows, so a story's frame of half pixels gives the page the viewer's
// window and dialogs would give it.
struct HalfPixelFrame final {
    const char* name;
    const char* frame;
    QSize pixels;
};

class HalfPixelFrames : public testing::TestWithParam<HalfPixelFrame> {};

TEST_P(HalfPixelFrames, RoundToTheEvenPixel)
{
    QTemporaryDir dir;
    const QString story = dir.filePath(QStringLiteral("story.tlv"));
    ASSERT_TRUE(writeBytes(story, QByteArray(GetParam().frame) + "\r\nx\r\n"));
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(320, 240), story, HeadlessSetup {});
    viewer.turn();
    EXPECT_EQ(viewer.page().flushedImage().size(), GetParam().pixels);
    EXPECT_EQ(viewer.window().widthTwips(), GetParam().pixels.width() * 15);
}

const HalfPixelFrame HalfPixelFrameCases[] = {
    { "DownToEven", "frame=100.5,50.5", QSize(100, 50) },
    { "UpToEven", "frame=101.5,51.5", QSize(102, 52) },
    { "Whole", "frame=101,51", QSize(101, 51) },
};

INSTANTIATE_TEST_SUITE_P(HeadlessWindow, HalfPixelFrames, testing::ValuesIn(HalfPixelFrameCases),
    [](const testing::TestParamInfo<HalfPixelFrame>& tested) { return std::string(tested.param.name); });

} // namespace

} // namespace tolve

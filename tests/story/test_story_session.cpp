#include "story/StorySession.h"

#include "base/FileStamp.h"

#include "drawing/FixedScreen.h"
#include "drawing/LoadedPicture.h"
#include "drawing/QtSurface.h"
#include "headless/HeadlessViewer.h"
#include "headless/HeadlessWindow.h"

#include "FaultyReads.h"
#include "FileBytes.h"
#include "FileStamps.h"
#include "PageInk.h"
#include "PictureBytes.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <tuple>

namespace tolve {

namespace {

// A session on nothing but what it draws on, as the viewer window makes
// one: a page of 320 x 240 pixels and a story of one picture, dated long ago
// so that a cache trusts it.
class BareSession : public testing::Test {
protected:
    BareSession()
    {
        const QString picture = m_dir.filePath(QStringLiteral("p.bmp"));
        EXPECT_TRUE(writeBytes(picture, bitmap(10, 10, qRgb(0, 0, 255))));
        setModified(picture, QDateTime::fromSecsSinceEpoch(978307200));
        EXPECT_TRUE(writeBytes(m_story, "pic=p.bmp\r\n"));
    }

    StorySession makeSession(const SessionCaches& caches = {})
    {
        return StorySession(settingsWithoutFile(320, 240), m_story, PageHost { m_screen, m_page, m_load, m_window, &m_page }, 32,
            caches);
    }

    QTemporaryDir m_dir;
    const QString m_story = m_dir.filePath(QStringLiteral("story.tlv"));
    const FixedScreen m_screen { 1024, 768, 96 };
    QtSurface m_page { m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY(), 320, 240 };
    LoadedPicture m_load { m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY() };
    HeadlessWindow m_window { m_page, m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY() };
};

// Made with nothing but a host, a session keeps pictures, documents and
// folder listings of its own, apart from any other session's.
TEST_F(BareSession, OwnsItsCaches)
{
    StorySession first = makeSession();
    StorySession second = makeSession();
    ASSERT_NE(first.pictures(), nullptr);
    ASSERT_NE(first.documents(), nullptr);
    ASSERT_NE(first.files(), nullptr);
    EXPECT_NE(first.pictures(), second.pictures());
    EXPECT_NE(first.documents(), second.documents());
    EXPECT_NE(first.files(), second.files());

    EXPECT_EQ(first.turnPage().result, PageResult::Drawn);
    EXPECT_EQ(m_page.flushedImage().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(first.pictures()->count(), 1);
    EXPECT_EQ(second.pictures()->count(), 0);
}

// A cache the caller hands in is the one read through; one switched off is
// none, and its pictures are loaded at every turn.
TEST_F(BareSession, ReadsThroughTheCachesItIsGiven)
{
    PictureCache pictures;
    DocumentCache documents;
    FileCaches files;
    StorySession shared = makeSession({ .sharedPictures = &pictures, .sharedDocuments = &documents, .sharedFiles = &files });
    EXPECT_EQ(shared.pictures(), &pictures);
    EXPECT_EQ(shared.documents(), &documents);
    EXPECT_EQ(shared.files(), &files);
    shared.turnPage();
    EXPECT_EQ(pictures.count(), 1);

    StorySession off = makeSession({ .keepPictures = false, .sharedPictures = &pictures, .keepDocuments = false });
    EXPECT_EQ(off.pictures(), nullptr);
    EXPECT_EQ(off.documents(), nullptr);
    EXPECT_NE(off.files(), nullptr);
    EXPECT_EQ(off.turnPage().result, PageResult::Drawn);
    EXPECT_EQ(m_page.flushedImage().pixel(5, 5), qRgb(0, 0, 255));
}

// Forgetting the pictures starts an empty cache of the session's own, even
// in place of a caller's, which keeps what it held; without a picture cache
// there is nothing to forget.
TEST_F(BareSession, ForgetsItsPicturesForAnEmptyCacheOfItsOwn)
{
    PictureCache kept;
    StorySession session = makeSession({ .sharedPictures = &kept });
    session.turnPage();
    session.forgetPictures();
    ASSERT_NE(session.pictures(), nullptr);
    EXPECT_NE(session.pictures(), &kept);
    EXPECT_EQ(session.pictures()->count(), 0);
    EXPECT_EQ(kept.count(), 1);

    StorySession uncached = makeSession({ .keepPictures = false });
    uncached.forgetPictures();
    EXPECT_EQ(uncached.pictures(), nullptr);
}

// The turn itself says when a read failure is to be told: at the first
// failing turn, not at those after it while the disk stays bad, and again
// once a page of the story has been read whole.
TEST_F(BareSession, SaysOnceWhenAReadFailureIsToBeTold)
{
    ASSERT_TRUE(writeBytes(m_story, "one\r\ntwo\r\n"));
    StorySession session = makeSession();
    FaultyReads disk;
    disk.failFrom(m_story, 6);
    struct Expected final {
        PageResult result;
        bool tell;
    };
    for (const Expected expected : { Expected { PageResult::ReadFailed, true }, Expected { PageResult::ReadFailed, false } }) {
        SCOPED_TRACE(expected.tell ? "told" : "not told again");
        const PageTurn turn = session.turnPage();
        EXPECT_EQ(turn.result, expected.result);
        EXPECT_EQ(turn.tellReadFailure, expected.tell);
    }
    disk.heal();
    EXPECT_FALSE(session.turnPage().tellReadFailure);
    disk.failFrom(m_story, 6);
    EXPECT_TRUE(session.turnPage().tellReadFailure);
}

} // namespace

namespace {

// The window of a viewer as it changes under a reading. Minimised, it
// leaves the page a "frame=" asks for at half its size, so a page kept at
// the full size no longer fits. On a screen whose scale changed, its next
// move fits the page to the new one: Qt 6.6 tells the window at once; Qt
// 6.4 does not, and the window's scale reads the old one until that move.
class ChangingWindow final : public PageWindow {
public:
    ChangingWindow(HeadlessWindow& inner, QtSurface& page)
        : m_inner(inner)
        , m_page(page)
    {
    }

    WindowSize sizeNow() const override
    {
        WindowSize size = m_inner.sizeNow();
        size.pageRatio = announced ? screenRatio : m_page.requestedDevicePixelRatio();
        return size;
    }
    void fitPage(int widthPixels, int heightPixels) override
    {
        m_inner.fitPage(widthPixels, heightPixels);
        m_page.setDevicePixelRatio(screenRatio);
        if (squashed)
            m_page.resize(widthPixels / 2, heightPixels / 2);
    }
    // What a turn asked of the window, done once it is over.
    void tell(const PageTurn& turn)
    {
        m_inner.apply(turn.windowRequests);
        beeps += int(std::count_if(turn.windowRequests.cbegin(), turn.windowRequests.cend(),
            [](const WindowRequest& request) { return request.kind == WindowRequest::Kind::Beep; }));
    }

    bool squashed = false;
    double screenRatio = 1;
    bool announced = true;
    int beeps = 0;

private:
    HeadlessWindow& m_inner;
    QtSurface& m_page;
};

PageResult turnAndTell(StorySession& session, ChangingWindow& window)
{
    const PageTurn turn = session.turnPage();
    window.tell(turn);
    return turn.result;
}

// Where the window is, how large, and its colour.
auto lookOf(const HeadlessWindow& window)
{
    return std::tuple(window.left(), window.top(), window.widthTwips(), window.heightTwips(), window.backColor());
}

} // namespace

// A page that clears before it draws cannot show the page before it, so it
// is drawn into the page's own pixels, not into a copy of the whole image.
TEST_F(BareSession, APageThatClearsFirstIsDrawnWithoutCopyingThePageBefore)
{
    ASSERT_TRUE(writeBytes(m_story, "cls\r\nhello\r\n"));
    StorySession session = makeSession();
    ASSERT_NE(session.keptPages(), nullptr);
    const uchar* const pixels = m_page.flushedImage().constBits();
    ASSERT_EQ(session.turnPage().result, PageResult::Drawn);
    EXPECT_TRUE(hasInk(m_page.flushedImage()));
    EXPECT_EQ(m_page.flushedImage().constBits(), pixels);
}

// A kept page whose image no longer fits the window it made is drawn again,
// and the reader hears its page sound once, not a second time.
TEST_F(BareSession, AKeptPageThatNoLongerFitsIsDrawnWithOneBeep)
{
    ASSERT_TRUE(writeBytes(m_story, "frame=200,150\r\ncls\r\nhello\r\n"));
    ASSERT_NO_FATAL_FAILURE(setModified(m_story, QDateTime::fromSecsSinceEpoch(978307200)));
    ChangingWindow window(m_window, m_page);
    Settings settings = settingsWithoutFile(320, 240);
    settings.pageSound = true;
    StorySession session(settings, m_story, PageHost { m_screen, m_page, m_load, window, &m_page }, 32);

    // The first turn starts from another window than the next, so the second
    // is the page kept with the inputs the third finds.
    for (int turn = 0; turn < 2; ++turn)
        ASSERT_EQ(turnAndTell(session, window), PageResult::Drawn);
    ASSERT_EQ(window.beeps, 2);

    window.squashed = true;
    ASSERT_EQ(turnAndTell(session, window), PageResult::Drawn);
    EXPECT_EQ(session.keptPages()->pages().shownCount(), 0);
    EXPECT_EQ(window.beeps, 3);
    EXPECT_EQ(m_page.sizePixels(), QSize(100, 75));
}

namespace {

// One reading's page, window and session, keeping its pages or not.
struct RescaledReading final {
    RescaledReading(const QString& story, bool keepPages, bool announced)
    {
        window.announced = announced;
        session = std::make_unique<StorySession>(settingsWithoutFile(320, 240), story,
            PageHost { screen, page, load, window, &page }, 32, SessionCaches { .keepPages = keepPages });
    }

    const FixedScreen screen { 1024, 768, 96 };
    QtSurface page { screen.twipsPerPixelX(), screen.twipsPerPixelY(), 320, 240 };
    LoadedPicture load { screen.twipsPerPixelX(), screen.twipsPerPixelY() };
    HeadlessWindow inner { page, screen.twipsPerPixelX(), screen.twipsPerPixelY() };
    ChangingWindow window { inner, page };
    std::unique_ptr<StorySession> session;
};

} // namespace

// After the screen's scale changed, a page kept at the old one is drawn
// as it is drawn afresh: what comes before its "frame=" at the old scale
// and resampled by the move, the rest at the new one. Told of the change,
// the session draws it afresh; not told, it finds the kept page refused by
// the page the move made, and draws it from the page it started from.
TEST_F(BareSession, AKeptPageAfterTheScreensScaleChangedIsDrawnAsAfresh)
{
    const StampClockOverride trusted(60);
    ASSERT_TRUE(writeBytes(m_story, "cls\r\npic=p.bmp,2,2\r\nbefore the frame\r\nframe=300,200\r\nafter the frame\r\n"));
    ASSERT_NO_FATAL_FAILURE(setModified(m_story, QDateTime::fromSecsSinceEpoch(978307200)));
    for (const bool announced : { true, false }) {
        SCOPED_TRACE(announced ? "announced" : "not announced");
        [&] {
            RescaledReading kept(m_story, true, announced);
            RescaledReading drawn(m_story, false, announced);
            for (int turn = 0; turn < 5; ++turn) {
                if (turn == 3) {
                    kept.window.screenRatio = 2;
                    drawn.window.screenRatio = 2;
                }
                ASSERT_EQ(turnAndTell(*kept.session, kept.window), turnAndTell(*drawn.session, drawn.window));
                EXPECT_TRUE(kept.page.flushedImage() == drawn.page.flushedImage()) << turn;
                EXPECT_TRUE(kept.session->state() == drawn.session->state()) << turn;
                EXPECT_TRUE(lookOf(kept.inner) == lookOf(drawn.inner)) << turn;
            }
            EXPECT_GT(kept.session->keptPages()->pages().shownCount(), 0);
            EXPECT_EQ(kept.page.devicePixelRatio(), 2);
        }();
    }
}

} // namespace tolve

namespace tolve {

namespace {

// A window that says what the turns did to it while they ran: it is never
// told of a request until the turn is over.
class RecordingWindow final : public PageWindow {
public:
    explicit RecordingWindow(HeadlessWindow& inner)
        : m_inner(inner)
    {
    }

    WindowSize sizeNow() const override { return m_inner.sizeNow(); }
    void fitPage(int widthPixels, int heightPixels) override
    {
        fits.append(QSize(widthPixels, heightPixels));
        m_inner.fitPage(widthPixels, heightPixels);
    }
    void heard(const WindowRequest& request) override { heardRequests.append(request); }

    QList<QSize> fits;
    WindowRequests heardRequests;

private:
    HeadlessWindow& m_inner;
};

WindowRequest move(double width, double height)
{
    return { WindowRequest::Kind::MoveAndResize, { 0, 0, width, height }, 0 };
}

} // namespace

// What a page asks of its window comes back in its turn, in order, at the
// sizes the page itself read: a "frame=" without a width keeps the one the
// page's own "frame=" gave before the window was told. Only the page surface
// follows at once; a kept page shown later asks the same of the window.
TEST_F(BareSession, APageTellsItsWindowAfterItsTurn)
{
    const StampClockOverride trusted(60);
    ASSERT_TRUE(writeBytes(m_story, "frame=200,150\r\nframe=,100\r\ncolor=00FF00\r\nhello\r\n"));
    ASSERT_NO_FATAL_FAILURE(setModified(m_story, QDateTime::fromSecsSinceEpoch(978307200)));
    RecordingWindow window(m_window);
    Settings settings = settingsWithoutFile(320, 240);
    settings.pageSound = true;
    StorySession session(settings, m_story, PageHost { m_screen, m_page, m_load, window, &m_page }, 32);
    const WindowRequests asked { { WindowRequest::Kind::Beep, {}, 0 }, move(200 * 15.0, 150 * 15.0),
        move(200 * 15.0, 100 * 15.0), { WindowRequest::Kind::SetBackColor, {}, 0x00FF00 } };

    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        const PageTurn drawn = session.turnPage();
        ASSERT_EQ(drawn.result, PageResult::Drawn);
        EXPECT_EQ(drawn.windowRequests, asked);
        EXPECT_EQ(drawn.printed.lines(), QStringList { QStringLiteral("hello") });
        EXPECT_EQ(m_page.sizePixels(), QSize(200, 100));
        // Not told: the window keeps the size it had before the first turn.
        EXPECT_EQ(m_window.widthTwips(), 320 * 15.0);
        EXPECT_EQ(drawn.shownKept, turn > 2);
    }
    EXPECT_EQ(window.heardRequests.size(), 2 * asked.size());
    EXPECT_EQ(window.fits.size(), 5);

    m_window.apply(asked);
    EXPECT_EQ(m_window.widthTwips(), 200 * 15.0);
    EXPECT_EQ(m_window.heightTwips(), 100 * 15.0);
    EXPECT_EQ(m_window.backColor(), 0x00FF00u);
    EXPECT_EQ(m_window.beeps(), 1);
}

} // namespace tolve

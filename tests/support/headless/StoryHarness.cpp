/*
 * Turns a story's pages in a headless viewer and hands each test the drawing operations of a turn,
 * read back from a JSON trace. Next to the traced viewer runs a second, untraced one that serves
 * as a check: standAlike copies the first one's state onto it, it makes the same turn twice, and
 * results, beeps, messages and the final reading are compared. A difference is recorded as a test
 * failure but does not stop the turn from returning its operations. The story has to be set before
 * the first turn, and both viewers add their messages to lists that grow from turn to turn.
 */
#include "StoryHarness.h"

#include "ClockTick.h"

#include "base/FileStamp.h"
#include "base/TextEncoding.h"
#include "headless/ReadingDifference.h"
#include "story/SurfaceState.h"

#include <gtest/gtest.h>

namespace tolve {

namespace {

// The setup's tell keeps a reference to told, so the list must outlive every viewer built from the
// setup. No trace is set here, which is what leaves the beside reading untraced.
HeadlessSetup pageSetup(QStringList& told, int colorDepth, int width, int height, const SessionCaches& caches = {})
{
    HeadlessSetup setup;
    setup.width = width;
    setup.height = height;
    setup.colorDepth = colorDepth;
    setup.tell = [&told](const QString& line) { told.append(line); };
    setup.caches = caches;
    return setup;
}

// Opens the buffer before the setup points to it, so that the viewer can write its trace from the
// start. The setup holds only the address: the caller keeps the buffer alive.
HeadlessSetup tracedPage(
    QBuffer& buffer, QStringList& told, int colorDepth, int width, int height, const SessionCaches& caches = {})
{
    buffer.open(QIODevice::ReadWrite);
    HeadlessSetup setup = pageSetup(told, colorDepth, width, height, caches);
    setup.trace = &buffer;
    return setup;
}

// The beside reading starts the turn where the harness's stands, whatever
// the test did to that one: its story, place, settings and state, its
// window, and its page's pixels and surface.
void standAlike(HeadlessViewer& beside, HeadlessViewer& reading)
{
    StorySession& follower = beside.session();
    const StorySession& leader = reading.session();
    follower.relocateStory(leader.storyPath());
    follower.setPagePosition(leader.pagePosition());
    if (!(follower.settings() == leader.settings()))
        follower.takeSettings(leader.settings());
    follower.continueFrom(leader.state());

    HeadlessWindow& window = reading.window();
    HeadlessWindow& besideWindow = beside.window();
    if (besideWindow.left() != window.left() || besideWindow.top() != window.top()
        || besideWindow.widthTwips() != window.widthTwips() || besideWindow.heightTwips() != window.heightTwips())
        besideWindow.apply({ { WindowRequest::Kind::MoveAndResize,
            { window.left(), window.top(), window.widthTwips(), window.heightTwips() }, 0 } });
    besideWindow.apply({ { WindowRequest::Kind::SetBackColor, {}, window.backColor() } });

    QtSurface& page = reading.page();
    QtSurface& besidePage = beside.page();
    const SurfaceState state = surfaceStateOf(page);
    // Returns early when state and pixels already match, so anything that must be copied on every
    // call belongs above this line.
    if (surfaceStateOf(besidePage) == state && besidePage.flushedImage() == page.flushedImage())
        return;
    besidePage.setBackColor(state.backColor);
    besidePage.restoreKept(page.flushedImage(), state.pageWidth, state.pageHeight);
    besidePage.setFontName(state.fontName);
    besidePage.setFontSize(state.fontSize);
    besidePage.setTextColor(state.textColor);
    besidePage.setPrintX(state.printX);
    besidePage.setPrintY(state.printY);
}

} // namespace

// buffer and told must be declared before viewer in the class, because tracedPage opens the one
// and captures the other while viewer is being built.
StoryHarness::StoryHarness(int colorDepth, int width, int height)
    : viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(width, height), QString(), tracedPage(buffer, told, colorDepth, width, height))
    , m_beside(FixedScreen(1024, 768, 96), settingsWithoutFile(width, height), QString(),
          pageSetup(m_toldBeside, colorDepth, width, height))
{
}

// Only the traced viewer gets the caches; the beside reading keeps its own, so pages it shows
// again come from its own turns.
StoryHarness::StoryHarness(const SessionCaches& caches)
    : viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(640, 480), QString(), tracedPage(buffer, told, 32, 640, 480, caches))
    , m_beside(FixedScreen(1024, 768, 96), settingsWithoutFile(640, 480), QString(), pageSetup(m_toldBeside, 32, 640, 480))
{
}

StoryHarness::StoryHarness(const FixedScreen& screen)
    : viewer(screen, settingsWithoutFile(640, 480), QString(), tracedPage(buffer, told, 32, 640, 480))
    , m_beside(screen, settingsWithoutFile(640, 480), QString(), pageSetup(m_toldBeside, 32, 640, 480))
{
}

void StoryHarness::setStory(const QStringList& lines)
{
    // The last line gets no line end: "a" and "b" become the bytes 61 0D 0A 62.
    setStoryBytes(encodeText(lines.join(QStringLiteral("\r\n")), TextEncoding::Cp932));
}

QList<QJsonObject> StoryHarness::turn()
{
    // The reading beside makes the turn from the same state twice: the
    // first draws the page (or shows it, kept from an earlier turn), the
    // second shows it kept.
    int besideBeeps = 0;
    QStringList besideTold;
    if (alsoKeptAndUntraced) {
        // What the test changes after this turn then gets another change
        // time than what it changed before, as the beside reading, which
        // trusts its files at once, must see.
        waitForTheNextTick();
        standAlike(m_beside, viewer);
        const int beepsBefore = m_beside.window().beeps();
        const qsizetype toldBefore = m_toldBeside.size();
        turnBeside();
        besideBeeps = m_beside.window().beeps() - beepsBefore;
        // With 3 messages before the turn and 5 after it, mid(3) leaves the 2 this turn added.
        besideTold = m_toldBeside.mid(toldBefore);
        // The first beside turn has moved that reading on, while the viewer has not turned yet, so
        // this sets it back to the same starting point for its second turn.
        standAlike(m_beside, viewer);
    }
    const int beeps = window.beeps();
    const qsizetype toldBefore = told.size();
    buffer.buffer().clear();
    // Clearing the bytes does not move the buffer's position; without the seek the new trace would
    // start at the old offset.
    buffer.seek(0);
    const bool turned = viewer.turn();
    if (alsoKeptAndUntraced) {
        EXPECT_EQ(m_besideTurned, turned) << "the turn beside";
        EXPECT_EQ(besideBeeps, window.beeps() - beeps) << "the beeps beside";
        EXPECT_EQ(besideTold, told.mid(toldBefore)) << "the messages beside";
        const int beepsBefore = m_beside.window().beeps();
        turnBeside();
        EXPECT_EQ(m_besideTurned, turned) << "the turn shown again beside";
        EXPECT_EQ(m_beside.window().beeps() - beepsBefore, window.beeps() - beeps) << "the beeps shown again beside";
        const QString difference = readingDifference(m_beside, viewer);
        EXPECT_TRUE(difference.isEmpty()) << "the reading beside, untraced and keeping its pages, differs in "
                                          << difference.toStdString();
    }
    QList<QJsonObject> ops;
    for (const QByteArray& line : buffer.data().split('\n')) {
        // The line end after the last operation leaves an empty piece, which is no operation.
        if (!line.isEmpty())
            ops.append(QJsonDocument::fromJson(line).object());
    }
    return ops;
}

void StoryHarness::turnBeside()
{
    // The files were written a moment ago; the beside reading trusts them
    // at once, so that its pages are kept and shown again.
    const StampClockOverride trusted(60);
    m_besideTurned = m_beside.turn();
}

QList<QJsonObject> StoryHarness::ops(const QList<QJsonObject>& ops, const QString& kind)
{
    QList<QJsonObject> matching;
    for (const QJsonObject& op : ops) {
        if (op.value(u"op").toString() == kind)
            matching.append(op);
    }
    return matching;
}

// The parameter is not named ops as in the method above, since that would hide the method called
// here.
QStringList StoryHarness::texts(const QList<QJsonObject>& recorded)
{
    QStringList texts;
    for (const QJsonObject& op : ops(recorded, QStringLiteral("text")))
        texts.append(op.value(u"text").toString());
    return texts;
}

} // namespace tolve

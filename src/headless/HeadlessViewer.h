#pragma once

#include "base/FolderConfinement.h"
#include "base/Settings.h"
#include "drawing/FixedScreen.h"
#include "drawing/LoadedPicture.h"
#include "drawing/QtSurface.h"
#include "drawing/SwitchedSurface.h"
#include "headless/HeadlessWindow.h"
#include "headless/TraceWriter.h"
#include "headless/TracingSurface.h"
#include "story/StorySession.h"
#include "story/TurnSeek.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace tolve {

// What a windowless run draws on: the page surface in pixels, the display's
// bits per pixel, where the trace goes and what a turn keeps for the next.
struct HeadlessSetup final {
    int width = 640;
    int height = 480;
    int colorDepth = 32;
    // Device pixels per pixel of the page, as on a scaled screen: the page is
    // drawn at that resolution, and measured and placed as at 1.
    double devicePixelRatio = 1;
    // The page is kept to this many device pixels a side, its ratio lowered
    // below 1 where it must be, for a page shown only small.
    int maxDeviceSide = QtSurface::MaxSide;
    // Pictures are decoded at most this many pixels a side (0: as the file
    // holds them).
    int maxPictureSide = 0;
    // Every drawing operation is written here as a JSON line; none: nothing
    // is traced, and nothing is formatted for it.
    QIODevice* trace = nullptr;
    // What the session keeps, and which caches the caller keeps across runs.
    SessionCaches caches;
    // Text layouts kept by the caller across runs instead of for this run's
    // page alone.
    TextLayoutCache* sharedTextLayouts = nullptr;
    // Where a message the viewer shows in a box goes, one line each; none:
    // to standard error. The trace never holds one.
    std::function<void(const QString& line)> tell;
    // Only files inside the story's own folder tree are read, for a story
    // that no reader chose to open.
    bool confineToStoryFolder = false;
};

// The settings of a run that reads no settings file, as the tests, the
// benchmarks and the fuzzers make one: a window of width x height pixels and
// the Gothic base font at 16 points.
Settings settingsWithoutFile(int width, int height);

// The viewer without a window, for one run of a story: the screen, the page
// surface and the loaded picture, the window as the story code sees it, the session and
// the trace, set up as the viewer sets them up. The renderer, the tests, the
// benchmarks and the fuzzers all turn pages through it, so they draw what
// the viewer draws.
class HeadlessViewer final {
public:
    // The run begins at the first page of storyPath, read with settings.
    HeadlessViewer(const FixedScreen& screen, const Settings& settings, const QString& storyPath,
        const HeadlessSetup& setup);
    HeadlessViewer(const HeadlessViewer&) = delete;
    HeadlessViewer& operator=(const HeadlessViewer&) = delete;

    // Draws one page and moves on to the next, as the session's turn tells;
    // false when the story could not be opened. A read that fails within the page is told as the
    // viewer tells it, and the page stays for the next turn.
    bool turn();
    // Draws page turn `turn` of the story, as a whole run from its first
    // page would have drawn it, running the turns before it without
    // drawing (TurnSeek.h); a story of fewer turns shows its last one.
    // beforeDrawing hears of each turn that is drawn, and whether it is the
    // one shown.
    SeekResult reachTurn(int turn, const std::function<void(int turn, bool shown)>& beforeDrawing = {});
    // Back to the state the run began in: the first page next, the page
    // and the window as they were made.
    void startAgain();
    // Whether the last turn read its page to its end: a thumbnail of half a
    // page would be kept by a file manager as the story's picture.
    bool lastTurnReadWhole() const { return m_lastTurnReadWhole; }

    // What the page shown last printed: kept when a turn could not open the
    // story, since that page stays.
    const PrintedPage& printedPage() const { return m_shown.printed; }

    // The page as the display shows it: through a palette on a display of
    // 256 colours or fewer.
    QImage shownPage();

    StorySession& session() { return m_session; }
    const Screen& metrics() const { return m_screen; }
    // The screen, whose size a test may change between turns.
    FixedScreen& screen() { return m_screen; }
    QtSurface& page() { return m_page; }
    HeadlessWindow& window() { return m_window; }
    // The trace being written, or null.
    TraceWriter* trace() { return m_trace ? &*m_trace : nullptr; }

private:
    Surface& drawnOn();
    // The window told what the turn asked of it, and what the page printed
    // kept.
    void turned(const PageTurn& turn);

    FixedScreen m_screen;
    int m_colorDepth;
    int m_width;
    int m_height;
    QtSurface m_page;
    std::optional<TraceWriter> m_trace;
    HeadlessWindow m_window;
    std::optional<TracingSurface> m_traced;
    std::optional<SwitchedSurface> m_switched;
    LoadedPicture m_load;
    std::optional<FolderConfinement> m_confinement;
    StorySession m_session;
    std::function<void(const QString&)> m_tell;
    PageTurn m_shown;
    bool m_lastTurnReadWhole = true;
};

} // namespace tolve

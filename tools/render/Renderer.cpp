/*
 * Runs a story without a window and writes what was asked for: PNG files, trace lines, memory
 * figures or a thumbnail. The runner resolves the story and makes the output folder before it
 * builds the viewer, then hands over to the thumbnail, to the single page, or to its own loop over
 * the turns. The trace goes straight to standard output, except for a single page, where a buffer
 * holds it until the right drawing is known. Status 0 means done, 1 that output failed, and 2 that
 * the story could not be found or read.
 */
#include "Renderer.h"

#include "RenderOptions.h"
#include "ResidentMemory.h"
#include "Thumbnail.h"
#include "TurnFiles.h"
#include "base/MakeFolders.h"
#include "base/NativePath.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"
#include "headless/TraceWriter.h"
#include "story/MissingStoryMessage.h"

#include <QBuffer>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tolve {

namespace {

// Ends a run without --turns for a story that never comes back to its first page.
constexpr int MaxTurnsUntilFirstPage = 10000;

bool backAtFirstPage(const StorySession& session)
{
    return session.pagePosition() == 1 && session.state().pictureTurn == 0;
}

// The pages are written by the bytes of their path, as their folder is
// made (MakeFolders.h).
bool savePng(const QImage& page, const QString& path)
{
    const int descriptor = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    QFile file;
    // On success the file owns the descriptor and closes it; on failure it is still ours to close.
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    // The flush brings out write errors, such as a full disk, that would otherwise pass unseen
    // when the file closes.
    return page.save(&file, "PNG") && file.flush();
}

bool saveTurn(HeadlessViewer& viewer, TurnFiles& files, int turn)
{
    const QString file = files.pathOf(turn);
    if (!savePng(viewer.shownPage(), file)) {
        std::fprintf(stderr, "tolve-render: cannot write %s\n", qUtf8Printable(displayPath(file)));
        return false;
    }
    files.written(turn);
    return true;
}

// The one turn of --page. Its trace lines are held until it is known
// which drawing of it is the one shown (TurnSeek.h), then written as a
// whole run writes that turn's.
int renderOnePage(HeadlessViewer& viewer, const RenderOptions& options, QBuffer* held, QIODevice& out)
{
    TraceWriter* const trace = viewer.trace();
    const SeekResult reached = viewer.reachTurn(options.page, [&](int turn, bool shown) {
        if (!held || !shown)
            return;
        // Each shown drawing discards what was held before it. The seek is needed as well:
        // clearing the bytes does not move the buffer's position, and writing from the old one
        // would leave a gap at the front.
        held->buffer().clear();
        held->seek(0);
        trace->turn(turn, viewer.session().pagePosition());
    });
    if (reached.turn == 0) {
        printMissingStory(options.story);
        return 2;
    }
    if (held) {
        trace->end(viewer.session().pagePosition(), viewer.session().state().pictureTurn);
        out.write(held->buffer());
    }
    if (options.outDir.isEmpty())
        return 0;
    // The file is named after the turn reached, which is lower than the one asked for when the
    // story is shorter.
    TurnFiles files(options.outDir);
    if (!saveTurn(viewer, files, reached.turn))
        return 1;
    files.report(false);
    return 0;
}

} // namespace

int runRenderer(const RenderOptions& options)
{
    const FixedScreen screen(options.screenWidth, options.screenHeight, options.dpi);
    const Settings settings = loadSettings(options.ini, screen, QStringLiteral("tolve"));

    const QString story = resolveExistingFile(options.story);
    if (story.isEmpty()) {
        printMissingStory(options.story);
        return 2;
    }

    if (!options.outDir.isEmpty() && !makeFolders(options.outDir)) {
        std::fprintf(stderr, "tolve-render: cannot create %s\n", qUtf8Printable(displayPath(options.outDir)));
        return 1;
    }

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    // Declared before the viewer, like out, so that both outlive it while the trace points at one
    // of them.
    QBuffer held;
    const bool holdTrace = options.trace && options.page > 0;
    if (holdTrace)
        held.open(QIODevice::ReadWrite);
    HeadlessSetup setup;
    setup.width = options.width > 0 ? options.width : settings.frame.width();
    setup.height = options.height > 0 ? options.height : settings.frame.height();
    setup.colorDepth = options.depth;
    setup.devicePixelRatio = options.scale;
    setup.trace = !options.trace ? nullptr : holdTrace ? static_cast<QIODevice*>(&held) : &out;
    // Each turn goes to a file of its own and a run rarely comes round to a
    // page again: pages kept to show again would only add to its peak.
    setup.caches.keepPages = false;
    if (options.thumbnailSize > 0)
        limitForThumbnail(setup, options.thumbnailSize);
    HeadlessViewer viewer(screen, settings, story, setup);
    TraceWriter* const trace = viewer.trace();
    if (options.thumbnailSize > 0)
        return writeThumbnail(viewer, options);
    if (options.page > 0)
        return renderOnePage(viewer, options, holdTrace ? &held : nullptr, out);

    TurnFiles files(options.outDir);
    for (int turn = 1;; ++turn) {
        if (trace)
            trace->turn(turn, viewer.session().pagePosition());
        viewer.turn();
        if (trace)
            trace->end(viewer.session().pagePosition(), viewer.session().state().pictureTurn);
        if (options.memoryReportTurns.contains(turn))
            std::fprintf(stderr, "tolve-render: turn %d resident %lld kB\n", turn, residentKilobytes());
        if (!options.outDir.isEmpty() && !saveTurn(viewer, files, turn))
            return 1;
        // With --turns 3 the loop ends after turn 3, even if the first page came round earlier.
        // Without it, the first page or the cap ends the run. The test comes after the drawing, so
        // at least one turn is made.
        if (options.turns > 0 ? turn >= options.turns : backAtFirstPage(viewer.session()) || turn >= MaxTurnsUntilFirstPage)
            break;
    }
    if (!options.outDir.isEmpty())
        files.report(true);
    return 0;
}

} // namespace tolve

#include "Renderer.h"

#include "RenderOptions.h"
#include "ResidentMemory.h"
#include "base/FolderListings.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "story/Startup.h"
#include "base/ViewerState.h"
#include "headless/HeadlessWindow.h"
#include "drawing/LoadSurface.h"
#include "drawing/QtSurface.h"
#include "drawing/FixedScreen.h"
#include "headless/TraceWriter.h"
#include "headless/TracingSurface.h"
#include "story/DocumentCache.h"
#include "story/PageHost.h"
#include "story/PictureCache.h"
#include "story/RenderPage.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

constexpr int MaxTurnsUntilFirstPage = 10000;

bool BackAtFirstPage(const ViewerState& state)
{
    return state.PagePos == 1 && state.PictureTurn == 0;
}

} // namespace

int RunRenderer(const RenderOptions& options)
{
    const FixedScreen screen(options.screenWidth, options.screenHeight, options.dpi);
    ViewerState state;
    state.IniPath = options.ini;
    LoadSettings(state, screen, QStringLiteral("tolve"));

    state.StoryPath = ResolveExistingFile(options.story);
    if (state.StoryPath.isEmpty()) {
        std::fprintf(stderr, "TOLVE ファイルが見つかりません\n%s\n", qUtf8Printable(DisplayPath(options.story)));
        return 2;
    }
    PrepareFirstPage(state, screen, options.depth);

    if (!options.outDir.isEmpty() && !QDir().mkpath(options.outDir)) {
        std::fprintf(stderr, "tolve-render: cannot create %s\n", qUtf8Printable(options.outDir));
        return 1;
    }

    const double tx = screen.TwipsPerPixelX();
    const double ty = screen.TwipsPerPixelY();
    const int width = options.width > 0 ? options.width : state.FrameX;
    const int height = options.height > 0 ? options.height : state.FrameY;
    QtSurface page(tx, ty, width, height);
    page.SetBitsPerPixel(options.depth);

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    TraceWriter trace(out);
    TraceWriter* tracer = options.trace ? &trace : nullptr;
    HeadlessWindow window(page, tx, ty, tracer);
    std::unique_ptr<TracingSurface> traced;
    if (tracer)
        traced = std::make_unique<TracingSurface>(page, trace);
    Surface& drawn = traced ? static_cast<Surface&>(*traced) : page;

    LoadSurface load(tx, ty);
    PictureCache pictures;
    const FolderListings folderListings;
    DocumentCache documents;
    PageHost host { screen, drawn, load, window, &pictures, &documents };

    for (int turn = 1;; ++turn) {
        if (tracer)
            trace.Turn(turn, state.PagePos);
        RenderPage(state, host);
        if (tracer)
            trace.End(state.PagePos, state.PictureTurn);
        if (options.memoryReportTurns.contains(turn))
            std::fprintf(stderr, "tolve-render: turn %d resident %lld kB\n", turn, ResidentKilobytes());
        if (!options.outDir.isEmpty()) {
            const QString file = QDir(options.outDir).filePath(QStringLiteral("turn-%1.png").arg(turn, 4, 10, QLatin1Char('0')));
            // A display of 256 colours or fewer shows the page through a palette.
            const QImage shown = options.depth <= 8
                ? page.Image().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                : page.Image();
            if (!shown.save(file, "PNG")) {
                std::fprintf(stderr, "tolve-render: cannot write %s\n", qUtf8Printable(file));
                return 1;
            }
        }
        if (options.turns > 0 ? turn >= options.turns : BackAtFirstPage(state) || turn >= MaxTurnsUntilFirstPage)
            break;
    }
    return 0;
}

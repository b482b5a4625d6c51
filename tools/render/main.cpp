// tolve-render: draws a story headless, page turn by page turn, into PNG
// files and optionally traces every drawing operation as JSON lines.
#include "RenderOptions.h"
#include "Renderer.h"
#include "ThumbnailProcess.h"
#include "TraceFormat.h"

#include "base/NativePath.h"
#include "base/QuietToolkit.h"
#include "cli/ProgramVersion.h"

#include <QGuiApplication>
#include <cstdio>
#include <string_view>

namespace tolve {

namespace {

// A file manager runs a thumbnailer in the desktop's environment, often in
// a sandbox that cannot reach the display that environment names, so a
// thumbnail is drawn offscreen whatever the environment says. This is known
// before Qt reads the command line.
bool asksForThumbnail(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument == "--")
            return false;
        if (argument.starts_with("--"))
            argument.remove_prefix(2);
        else if (argument.starts_with('-'))
            argument.remove_prefix(1);
        else
            continue;
        if (argument == "thumbnail" || argument.starts_with("thumbnail="))
            return true;
    }
    return false;
}

} // namespace

} // namespace tolve

using namespace tolve;

int main(int argc, char** argv)
{
    silenceRuntimeFolderWarnings();
    // Rendering needs fonts but no display.
    const bool thumbnail = asksForThumbnail(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || thumbnail)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (thumbnail)
        boundThumbnailProcess();
    QGuiApplication app(argc, argv);

    const RenderOptions options = parseRenderOptions(nativeArguments(argc, argv));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qUtf8Printable(options.error), qUtf8Printable(renderUsage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qUtf8Printable(renderUsage() + traceFormatHelp()), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(qUtf8Printable(versionLine(QStringLiteral("tolve-render"))), stdout);
        return 0;
    }
    return runRenderer(options);
}

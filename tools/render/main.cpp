// tolve-render: draws a story headless, page turn by page turn, into PNG
// files and optionally traces every drawing operation as JSON lines.
#include "RenderOptions.h"
#include "Renderer.h"

#include "base/NativePath.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Rendering needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const RenderOptions options = ParseRenderOptions(NativeArguments(argc, argv));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qUtf8Printable(options.error), qUtf8Printable(RenderUsage()));
        return 2;
    }
    if (options.help) {
        std::fputs(qUtf8Printable(RenderUsage()), stdout);
        return 0;
    }
    return RunRenderer(options);
}

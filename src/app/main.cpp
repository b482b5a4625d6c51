#include "app/ViewerWindow.h"
#include "app/ProgramFiles.h"
#include "app/ViewerStartup.h"
#include "base/NativePath.h"
#include "base/QuietToolkit.h"
#include "ui/ToolkitTranslation.h"

#include <QApplication>
#include <cstdio>

namespace tolve {


} // namespace tolve

using namespace tolve;

int main(int argc, char** argv)
{
    // The whole command tail is the story's path, so a story named "-reverse"
    // or "-style x" must reach the viewer: Qt sees only the program's name and
    // takes its own choices from the environment (QT_QPA_PLATFORM,
    // QT_STYLE_OVERRIDE). A story named by its code page 932 bytes, as a
    // shell completes such a name, must reach the story check with every byte.
    const QStringList storyWords = nativeArguments(argc, argv).mid(1);
    // The usage and the version are printed before Qt looks for a display,
    // so they need none.
    const ViewerArguments asked = readViewerArguments(storyWords);
    if (!asked.error.isEmpty()) {
        std::fprintf(stderr, "tolve: %s\n%s", qUtf8Printable(asked.error), qUtf8Printable(viewerUsage()));
        return 2;
    }
    switch (asked.request) {
    case ViewerRequest::PrintUsage:
        std::fputs(qUtf8Printable(viewerUsage()), stdout);
        return 0;
    case ViewerRequest::PrintVersion:
        std::fputs("tolve " TOLVE_VERSION "\n", stdout);
        return 0;
    case ViewerRequest::ShowStory:
        break;
    }
    silenceRuntimeFolderWarnings();
    char fallbackName[] = "tolve";
    int qtArgc = 1;
    char* qtArgv[] = { argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr };
    QApplication app(qtArgc, qtArgv);
    // The configuration folder is named after the viewer, whatever the
    // executable is called.
    QApplication::setApplicationName(QStringLiteral("tolve"));
    installToolkitTranslation();
    const ViewerStart start = startViewer(storyWords, runningExecutablePath());
    if (!start.window)
        return start.exitStatus;
    return QApplication::exec();
}

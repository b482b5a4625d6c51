#include "app/ViewerWindow.h"
#include "app/ViewerStartup.h"
#include "base/NativePath.h"
#include "base/ViewerState.h"
#include "ui/ToolkitTranslation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The configuration folder is named after the viewer, whatever the
    // executable is called.
    QApplication::setApplicationName(QStringLiteral("tolve"));
    InstallToolkitTranslation();
    // The run's one state; the window and the dialogs it opens work on it.
    ViewerState state;
    // A story named by its code page 932 bytes, as a shell completes such a
    // name, must reach the story check with every byte.
    const std::unique_ptr<ViewerWindow> window
        = StartViewer(state, NativeArguments(argc, argv).mid(1), QApplication::applicationFilePath());
    if (!window)
        return 0;
    return QApplication::exec();
}

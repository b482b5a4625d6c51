#include "app/ViewerWindow.h"
#include "app/Main.h"
#include "base/NativePath.h"
#include "ui/ToolkitTranslation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The configuration folder is named after the viewer, whatever the
    // executable is called.
    QApplication::setApplicationName(QStringLiteral("tolve"));
    InstallToolkitTranslation();
    // A story named by its code page 932 bytes, as a shell completes such a
    // name, must reach the story check with every byte.
    const std::unique_ptr<FmMain> window = Main(NativeArguments(argc, argv).mid(1), QApplication::applicationFilePath());
    if (!window)
        return 0;
    return QApplication::exec();
}

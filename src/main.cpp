#include "shell/FmMain.h"
#include "shell/Main.h"
#include "shell/toolkit/ToolkitTranslation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The configuration folder is named after the viewer, whatever the
    // executable is called.
    QApplication::setApplicationName(QStringLiteral("tolve"));
    InstallToolkitTranslation();
    const std::unique_ptr<FmMain> window = Main(QApplication::arguments().mid(1), QApplication::applicationFilePath());
    if (!window)
        return 0;
    return QApplication::exec();
}

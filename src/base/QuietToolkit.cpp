/*
 * Filters Qt's log messages through a handler that drops runtime folder warnings and hands the
 * rest to the handler installed before it.
 */
#include "base/QuietToolkit.h"

#include <QString>
#include <QtGlobal>

namespace tolve {

namespace {

QtMessageHandler g_passOn = nullptr;

bool isRuntimeFolderWarning(QtMsgType type, const QString& message)
{
    // Some come as errno warnings, which Qt logs as critical.
    return (type == QtWarningMsg || type == QtCriticalMsg) && message.startsWith(QLatin1String("QStandardPaths: "))
        && (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory")));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isRuntimeFolderWarning(type, message))
        return;
    g_passOn(type, context, message);
}

} // namespace

void silenceRuntimeFolderWarnings()
{
    // A second install would return handleMessage itself as the previous handler, and passing a
    // message on would then recurse without end.
    if (g_passOn)
        return;
    // Qt returns its default handler when no other was set, so there is one to pass on to.
    g_passOn = qInstallMessageHandler(handleMessage);
}

} // namespace tolve

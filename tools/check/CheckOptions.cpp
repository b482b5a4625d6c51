#include "CheckOptions.h"

QString CheckUsage()
{
    return QStringLiteral(
        "usage: tolve-check [--json] STORY...\n"
        "  reads each story as the viewer does and reports, one a line as FILE:LINE: LEVEL: MESSAGE,\n"
        "  what it would show differently from what the author most likely meant\n"
        "  --json     one JSON object a line instead (file, line, level, code, message)\n"
        "  --help     show this text\n"
        "exit status: 0 nothing found, 1 findings (notes do not count), 2 a story could not be read\n"
        "or the command line is wrong\n");
}

CheckOptions ParseCheckOptions(const QStringList& arguments)
{
    CheckOptions options;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            options.stories.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--json") {
            options.json = true;
        } else if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else {
            options.error = QStringLiteral("tolve-check: unknown option %1").arg(argument);
            return options;
        }
    }
    if (options.stories.isEmpty() && !options.help)
        options.error = QStringLiteral("tolve-check: no story given");
    return options;
}

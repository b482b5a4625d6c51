/*
 * Turns the command line of tolve-check into a CheckOptions value and supplies the usage text.
 * Parsing neither prints nor exits: a problem is returned in the error field, which the caller
 * must look at before the other fields.
 */
#include "CheckOptions.h"

#include "cli/ParseFailure.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tolve {

QString checkUsage()
{
    return QStringLiteral(
        "usage: tolve-check [--json] STORY...\n"
        "  reads each story as the viewer does and reports, one a line as FILE:LINE: LEVEL: MESSAGE,\n"
        "  what it would show differently from what the author most likely meant\n"
        "  --json     one JSON object a line instead (file, line, level, code, message)\n"
        "  --help     show this text\n"
        "  --version  print the version\n"
        "exit status: 0 nothing found, 1 findings (notes do not count), 2 a story could not be read\n"
        "or the command line is wrong\n");
}

CheckOptions parseCheckOptions(const QStringList& arguments)
{
    CheckOptions options;
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    const QList<QCommandLineOption> all { json, help, version };
    QCommandLineParser parser;
    // Makes -json mean --json; by default Qt would read it as the four short options j, s, o and
    // n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(all);
    // parse() reports failure by its result, where process() would end the program. The first
    // argument is taken as the program's name and skipped.
    if (!parser.parse(arguments)) {
        options.error = QStringLiteral("tolve-check: ") + parseFailure(parser, all, arguments);
        return options;
    }
    options.json = parser.isSet(json);
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.stories = parser.positionalArguments();
    // Help and version need no story, so an empty list is an error only without them.
    if (options.stories.isEmpty() && !options.help && !options.version)
        options.error = QStringLiteral("tolve-check: no story given");
    return options;
}

} // namespace tolve

/*
 * Walks the argument list again after QCommandLineParser has refused it, to find the first option
 * that is unknown or lacks its value. Options are looked up by name in the list the caller passes,
 * and values are stepped over on the way. When the walk finds nothing to blame, the parser's own
 * message is returned.
 */
#include "cli/ParseFailure.h"

#include <algorithm>

namespace tolve {

namespace {

// The name QCommandLineParser gives an argument: without its dashes and
// without what follows "=".
QString optionName(const QString& argument)
{
    const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
    return argument.sliced(dashes).section(u'=', 0, 0);
}

bool isOption(const QString& argument)
{
    // A lone "-" counts as an ordinary argument.
    return argument.size() > 1 && argument.startsWith(u'-');
}

const QCommandLineOption* find(const QList<QCommandLineOption>& options, const QString& name)
{
    const auto found = std::find_if(options.cbegin(), options.cend(),
        [&name](const QCommandLineOption& option) { return option.names().contains(name); });
    return found == options.cend() ? nullptr : &*found;
}

} // namespace

QString parseFailure(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
    const QStringList& arguments)
{
    // Index 0 is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--")
            break;
        if (!isOption(argument))
            continue;
        const QCommandLineOption* option = find(options, optionName(argument));
        const bool givenValue = argument.contains(u'=');
        if (!option || (option->valueName().isEmpty() && givenValue))
            return QStringLiteral("unknown option %1").arg(argument);
        if (option->valueName().isEmpty() || givenValue)
            continue;
        if (i + 1 == arguments.size())
            return QStringLiteral("%1 needs a value").arg(argument);
        // Steps over the value, so in "--out --x" the "--x" is not looked up as an option.
        ++i;
    }
    return parser.errorText();
}

} // namespace tolve

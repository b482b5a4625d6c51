#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace tolve {

// Why parser refused arguments (the options it was given), in the words the
// tools have always used, for the first argument at fault: "unknown option
// ARG" with the argument as it was given, or "OPTION needs a value". A value
// given to an option that takes none makes the option unknown, as "--trace=1"
// always did.
QString parseFailure(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
    const QStringList& arguments);

} // namespace tolve

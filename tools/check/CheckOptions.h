#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

struct CheckOptions final {
    bool json = false;
    bool help = false;
    bool version = false;
    QStringList stories;
    // Why the command line is not usable; empty when it is.
    QString error;
};

CheckOptions parseCheckOptions(const QStringList& arguments);
QString checkUsage();

} // namespace tolve

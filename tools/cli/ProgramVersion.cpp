#include "cli/ProgramVersion.h"

QString VersionLine(const QString& program)
{
    return program + u' ' + QStringLiteral(TOLVE_VERSION) + u'\n';
}

/*
 * Appends the version, fixed at compile time by TOLVE_VERSION, to the caller's program name.
 */
#include "cli/ProgramVersion.h"

namespace tolve {

QString versionLine(const QString& program)
{
    return program + u' ' + QStringLiteral(TOLVE_VERSION) + u'\n';
}

} // namespace tolve

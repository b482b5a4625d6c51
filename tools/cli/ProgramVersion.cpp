#include "cli/ProgramVersion.h"

namespace tolve {

QString VersionLine(const QString& program)
{
    return program + u' ' + QStringLiteral(TOLVE_VERSION) + u'\n';
}

} // namespace tolve

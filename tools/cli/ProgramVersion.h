#pragma once

#include <QString>

namespace tolve {

// What "--version" prints: the program's name and the project's version,
// "tolve-render 1.35.0", and a line break.
QString versionLine(const QString& program);

} // namespace tolve

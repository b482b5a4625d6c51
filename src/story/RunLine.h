#pragma once

#include <QString>

namespace tolve {

struct PagePass;

// Carries out one line of a page, whatever its kind.
void runLine(PagePass& pass, const QString& line);

} // namespace tolve

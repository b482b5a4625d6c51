#pragma once

#include "lint/CheckFinding.h"

#include <QStringView>
#include <optional>

namespace tolve {

// For a line the interpreter prints as text: whether it looks like a command
// the author meant (a keyword in capitals, after blanks, with a blank before
// its "=", "cls", "//" or "///" with more after them, or a word one or two
// letters away from a keyword). The finding's line number is left to the
// caller.
std::optional<Finding> findLookAlike(QStringView textLine);

} // namespace tolve

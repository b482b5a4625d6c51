#pragma once

#include "lint/CheckFinding.h"

#include <string>
#include <vector>

namespace tolve {

// Findings one a line as "LINE: CODE: MESSAGE", for a failing test to show.
inline std::string findingsText(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& finding : findings)
        text += std::to_string(finding.line) + ": " + finding.code.toStdString() + ": " + finding.message.toStdString()
            + "\n";
    return text;
}

} // namespace tolve

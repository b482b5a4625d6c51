#pragma once

#include <QString>

namespace tolve {

// What --help tells of the trace: each line the trace writer can write, its
// fields and their units. Other tools are written against it.
QString traceFormatHelp();

} // namespace tolve

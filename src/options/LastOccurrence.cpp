#include "options/LastOccurrence.h"

#include <algorithm>

int16_t LastOccurrence(QStringView s, QStringView sp)
{
    if (sp.isEmpty())
        return 0;
    qsizetype result = 0;
    for (;;) {
        const qsizetype found = s.indexOf(sp, result, Qt::CaseSensitive);
        if (found < 0)
            break;
        result = found + 1;
    }
    // No path comes near the limit; clamping keeps a freak text from wrapping.
    return int16_t(std::min<qsizetype>(result, INT16_MAX));
}

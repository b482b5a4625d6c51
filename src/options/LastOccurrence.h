#pragma once

#include <QStringView>
#include <cstdint>

// The 1-based position of the last occurrence of sp in s, letter case
// mattering, or 0 when sp does not occur (or is empty). Overlapping
// occurrences count: the search resumes one character after each find.
int16_t LastOccurrence(QStringView s, QStringView sp);

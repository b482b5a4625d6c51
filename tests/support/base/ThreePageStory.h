#pragma once

#include <QByteArray>

namespace tolve {

// A story of three short pages, the viewer tests' common fixture: the
// second page starts at byte 17 and the third at byte 34.
inline const QByteArray ThreePages = "first page\r\n//\r\nsecond page\r\n//\r\nthird page\r\n";
inline constexpr qint64 Second = 17;
inline constexpr qint64 Third = 34;

} // namespace tolve

#pragma once

#include <QString>

namespace tolve {

class HeadlessViewer;

// What two readings of a story show and hold differently after a turn: the
// page's pixels and surface, the session's state, place and printed text,
// the window's place, size and colour; empty when they are alike. Readings
// side by side, one keeping its pages or its files and one not, must never
// differ: the tests and the differential fuzzer compare them so.
QString readingDifference(HeadlessViewer& one, HeadlessViewer& other);

} // namespace tolve

#pragma once

#include <QString>

namespace tolve {

// Makes folder and every folder above it that is missing, by the bytes of
// its names (NativePath.h): Qt's own file classes would write a name that is
// not UTF-8 with U+FFFD in the place of its bytes, into a twin folder of the
// one asked for. True when folder is a folder afterwards.
bool makeFolders(const QString& folder);

} // namespace tolve

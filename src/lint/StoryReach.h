#pragma once

#include <QString>

namespace tolve {

// Where the files a story names really lie, next to its own folder. A story
// may name any file its reader can read, by ".." or an absolute path or
// through a link in its folder; the checker tells the reader which of them
// lie elsewhere.

// The path of a file or folder with links followed and "." and ".." taken
// out; empty when there is nothing there. An empty path is the current
// directory.
QString realPlaceOf(const QString& path);

// True when realFile, as realPlaceOf gives it, lies outside realFolder.
bool liesOutsideFolder(const QString& realFile, const QString& realFolder);

// The file as it was found, for the reader, and where it really lies when
// a link leads elsewhere: "/a/b" or "/a/b, a link to /c/d".
QString describePlace(const QString& foundPath, const QString& realPlace);

} // namespace tolve

#pragma once

#include "base/FileStamp.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tolve {

// The one place that maps legacy Windows paths onto the Linux file system.
// Both "\" and "/" count as separators wherever a path is taken apart, but
// for a "\" that is the second byte of a code page 932 character kept in a
// name as its bytes (see NativePath.h): "表" is 95 5C.
// The lookups that list folders keep those listings in the caches they are
// given, for the run that owns them; without any, nothing outlives the call.

class FileCaches;

bool hasSeparator(QStringView path);
// 0-based index of the last separator, or -1.
qsizetype lastSeparator(QStringView path);
// The path with a "/" appended unless it already ends in a separator.
QString withTrailingSeparator(const QString& folder);
// The path with every separator a "/".
QString withSlashes(QStringView path);

// Finds the file or folder a legacy path means: backslashes become "/", then
// each component is matched exactly and, when absent, against the folder's
// entries regardless of letter case (their capitals folded), each entry by
// its UTF-8 reading and by its code page 932 one (an entry whose name is not
// UTF-8 by the latter only). Relative paths start at the
// current directory. Returns the path as it exists on disk, in the form of
// NativePath.h, or an empty text.
QString resolveExistingPath(const QString& path, FileCaches* caches = nullptr);

// As resolveExistingPath, but only a regular file counts: not a folder, a
// device, a FIFO or a socket, nor a link to one.
QString resolveExistingFile(const QString& path, FileCaches* caches = nullptr);

// The folder for a story's file references: the story path up to and
// including its last separator, or empty (the current directory) when the
// path has no separator.
QString storyFolderOf(const QString& storyPath);

// Resolves a file argument of a story command. Without a separator it names a
// file in the story folder. With one it is looked up from the current
// directory first and, when nothing is found there, under the story folder.
// Returns the existing file's path or an empty text.
QString resolveStoryReference(const QString& argument, const QString& storyFolder, FileCaches* caches = nullptr);

// The file a story reference resolves to, as resolveStoryReference finds it,
// and whether it was found only by the fallback under the story folder after
// the current directory missed.
// The stamp is the one read while resolving, so a cache keyed by it needs
// no second look at the file.
struct StoryReference final {
    QString path;
    bool onlyUnderStoryFolder = false;
    FileStamp stamp;
};
StoryReference locateStoryReference(
    const QString& argument, const QString& storyFolder, FileCaches* caches = nullptr);

// The entries of folder (empty: the current directory) whose names equal
// name when letter case is ignored, as the folder names them.
QStringList entriesMatchingIgnoringCase(const QString& folder, const QString& name, FileCaches* caches = nullptr);

// The path shown to the user, with the platform's separators and names that
// are not UTF-8 decoded as code page 932.
QString displayPath(const QString& path);

} // namespace tolve

#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tolve {

class FileCaches;

// The open-file dialog through which a story is picked, the same for every
// caller: an existing file only, the filters "Tolve File" (*.tlv) and
// "All Files", letter case ignored; a name typed without extension gets the
// story extension in whichever letter case finds the file. It starts in
// startFolder, or in the current directory when that is empty or missing.
// Gives the full path of the chosen file, or nothing after Cancel.
// Shown modally over owner, wide enough for a story's name of some 40
// characters with its size, type and date; names are looked up through
// files, the caches of the owner's run, when it has them.
std::optional<QString> storyOpenDialog(QWidget& owner, const QString& startFolder, FileCaches* files = nullptr);

// The file a confirmed name means: the name itself when it is a file; for a
// name without extension, the name with the story extension in any letter
// case; else the name in any letter case. Empty when none exists.
QString findStoryFile(const QString& typedPath, FileCaches* files = nullptr);

} // namespace tolve

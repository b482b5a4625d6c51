#pragma once

#include <QString>

namespace tolve {

// A save writes a temporary file beside the one it replaces, named
// ".tolve-save.NAME.XXXXXX" after it. A save killed between naming it and
// its rename leaves that file behind; the fixed form lets a later save of
// the same file know it for its own and take it away.

// True when entry, a name in a folder, is such a temporary of fileName.
bool isSaveTemporaryOf(const QString& entry, const QString& fileName);

// Removes the temporaries of fileName in folder that have not been written
// to for a minute: younger ones may belong to a save still under way in
// another process. Only plain files are touched, never what a link leads to.
void removeStaleSaveTemporaries(const QString& folder, const QString& fileName);

// Opens a new, empty temporary of fileName in folder for writing, with the
// permissions of a new file. Where the file system allows, it has no name
// yet (path is left empty), so that a save killed while writing leaves
// nothing behind; otherwise path receives its name. The descriptor, or -1
// with errno set.
int openSaveTemporary(const QString& folder, const QString& fileName, QString& path);

// Gives an unnamed temporary its name, once it is complete and only its
// rename is left. False with errno set when that fails.
bool nameSaveTemporary(int fd, const QString& folder, const QString& fileName, QString& path);

} // namespace tolve

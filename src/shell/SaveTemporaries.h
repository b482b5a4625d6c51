#pragma once

#include <QString>

// A save writes a temporary file beside the one it replaces, named
// ".tolve-save.NAME.XXXXXX" after it. A save killed before its rename
// leaves that file behind; the fixed form lets a later save of the same
// file know it for its own and take it away.

// True when entry, a name in a folder, is such a temporary of fileName.
bool IsSaveTemporaryOf(const QString& entry, const QString& fileName);

// Removes the temporaries of fileName in folder that have not been written
// to for a minute: younger ones may belong to a save still under way in
// another process. Only plain files are touched, never what a link leads to.
void RemoveStaleSaveTemporaries(const QString& folder, const QString& fileName);

// Creates a new, empty temporary of fileName in folder for writing; its
// permissions are those of a new file. The descriptor, or -1 with errno set;
// path receives the temporary's path.
int CreateSaveTemporary(const QString& folder, const QString& fileName, QString& path);

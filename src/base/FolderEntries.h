#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tolve {

// A folder's entries read by their bytes: Qt's own listing decodes names
// and cannot name an entry whose bytes are not UTF-8 (see NativePath.h).
// Every name is the entry's own, with "." and ".." left out.

// All entries of folder (empty: the current directory), or nothing when it
// cannot be read.
std::optional<QStringList> readFolderNames(const QString& folder);

// The names of the entries of folder that are folders or links to folders,
// hidden ones (starting with a point) left out; at most limit of them.
// Nothing when folder cannot be read.
std::optional<QStringList> readSubFolderNames(const QString& folder, qsizetype limit = -1);

} // namespace tolve

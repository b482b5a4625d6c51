#pragma once

#include "base/SaveResult.h"

#include <QByteArray>
#include <QString>

namespace tolve {

// Replaces the file at path with bytes in one step, by way of a temporary
// file beside it that is written, synced to the disk and closed, each step
// checked, before it is renamed over the old one; the folder is synced
// after the rename. A link to a regular file keeps being a link: what it
// leads to is replaced. A replaced file keeps its permissions.
//
// On failure the reason comes back. Up to the rename the old file is then
// as it was and no temporary is left; only a folder the disk would not
// sync (SaveFailure::FolderNotSynced) leaves the new file in place, unconfirmed.
// Refused without touching anything: an empty path, anything but a regular
// file in the way (a folder, a device, a link to one), a link that points
// nowhere.
SaveResult replaceFile(const QString& path, const QByteArray& bytes);

// As ReplaceFile, for the viewer's own files (the settings, the story list),
// which are read back no further than MaxOwnFileBytes: bytes past that are
// refused (TooLarge) before anything is touched, as a file that would never
// be read again.
SaveResult replaceOwnFile(const QString& path, const QByteArray& bytes);

// What ReplaceFile would refuse at once for path, of the refusals above;
// SaveFailure::None when it would try.
SaveFailure replaceRefusal(const QString& path);

} // namespace tolve

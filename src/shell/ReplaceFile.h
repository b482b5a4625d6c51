#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes in one step, by way of a temporary
// file renamed over it. False when that could not be done (no room, no
// folder, a device or folder in the way); the old file is then as it was.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

#pragma once

#include <QString>

#include <QByteArray>

namespace tolve {

// Every target starts the one offscreen Qt application it needs for fonts
// and picture readers, with Qt's warnings about bad files (every other
// input is one) silenced; LLVMFuzzerInitialize in FuzzApp.cpp does that.

// A scratch folder that lives for the whole run.
QString fuzzScratchFolder();
// Writes a file of that folder (name may hold a "/"); its path. A file that
// already holds those bytes, as this left it, is not written again and keeps
// its stamp, so that caches kept across inputs can trust it; a file written
// gets a stamp no earlier write had.
QString writeScratchFile(const QString& name, const QByteArray& bytes);
// Writes all of bytes to a file open for writing; false when a write fails.
bool writeAll(int descriptor, const QByteArray& bytes);
// Removes a file of that folder, if there is one.
void removeScratchFile(const QString& name);
// Dates a folder of the scratch folder ("" for itself) in the past, at a
// time picked by what the folder holds: the same contents, the same stamp,
// so that the folder listings can trust it; other contents, another stamp.
void dateScratchFolder(const QString& name, int contents);

} // namespace tolve

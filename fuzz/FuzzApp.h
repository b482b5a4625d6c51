#pragma once

#include <QString>

#include <QByteArray>

// Every target starts the one offscreen Qt application it needs for fonts
// and picture readers, with Qt's warnings about bad files (every other
// input is one) silenced; LLVMFuzzerInitialize in FuzzApp.cpp does that.

// A scratch folder that lives for the whole run.
QString FuzzScratchFolder();
// Writes a file of that folder (name may hold a "/"); its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);
// Dates a folder of the scratch folder ("" for itself) in the past, at a
// time picked by what the folder holds: the same contents, the same stamp,
// so that the folder listings can trust it; other contents, another stamp.
void DateScratchFolder(const QString& name, int contents);

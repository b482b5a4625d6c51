#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tolve {

// Linux names files by bytes, and a Windows archive unpacked here often
// leaves Japanese names as their code page 932 bytes, which are not UTF-8.
// Such a name must still reach the system unchanged, so a path carries every
// byte that is not part of valid UTF-8 as a code point of its own (U+DC80 to
// U+DCFF, which valid UTF-8 never yields). Every path the viewer gives the
// system goes through NativePath, and every name it reads from the system
// through pathFromNative.

// The bytes that name path to the system.
QByteArray nativePath(const QString& path);
// A name or path as the system gave it, every byte kept.
QString pathFromNative(QByteArrayView bytes);

// The command line as the program was given it, every byte of a path kept:
// Qt's own list of arguments loses the bytes that are not UTF-8. To be
// called after the application object took its own arguments out.
QStringList nativeArguments(int argc, const char* const* argv);

// Whether path holds bytes that are not UTF-8.
bool holdsForeignBytes(QStringView path);

// The path as a person reads it: each name whose bytes are not UTF-8 is
// decoded as code page 932. This is the form to show or write to a file;
// path lookup finds the same file again from it.
QString readablePath(const QString& path);

} // namespace tolve

#include "base/NativePath.h"

#include "base/TextEncoding.h"

namespace tolve {

// A byte that is not part of valid UTF-8 travels as a kept byte (see
// TextEncoding.h), as in the values the viewer reads from its own files.

bool holdsForeignBytes(QStringView path)
{
    return holdsKeptBytes(path);
}

QByteArray nativePath(const QString& path)
{
    return encodeText(path, TextEncoding::Utf8);
}

QString pathFromNative(QByteArrayView bytes)
{
    return decodeKeepingBytes(bytes, TextEncoding::Utf8);
}

QStringList nativeArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pathFromNative(argv[i]);
    return arguments;
}

QString readablePath(const QString& path)
{
    if (!holdsForeignBytes(path))
        return path;
    QStringList names = path.split(u'/');
    for (QString& name : names) {
        if (holdsForeignBytes(name))
            name = decodeText(nativePath(name), TextEncoding::Cp932);
    }
    return names.join(u'/');
}

} // namespace tolve

#include "base/NativePath.h"

#include "base/TextEncoding.h"

namespace tolve {

// A byte that is not part of valid UTF-8 travels as a kept byte (see
// TextEncoding.h), as in the values the viewer reads from its own files.

bool HoldsForeignBytes(QStringView path)
{
    return HoldsKeptBytes(path);
}

QByteArray NativePath(const QString& path)
{
    return EncodeText(path, TextEncoding::Utf8);
}

QString PathFromNative(QByteArrayView bytes)
{
    return DecodeKeepingBytes(bytes, TextEncoding::Utf8);
}

QStringList NativeArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << PathFromNative(argv[i]);
    return arguments;
}

QString ReadablePath(const QString& path)
{
    if (!HoldsForeignBytes(path))
        return path;
    QStringList names = path.split(u'/');
    for (QString& name : names) {
        if (HoldsForeignBytes(name))
            name = DecodeText(NativePath(name), TextEncoding::Cp932);
    }
    return names.join(u'/');
}

} // namespace tolve

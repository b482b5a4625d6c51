#pragma once

#include "ProcessRun.h"

#include "base/TextEncoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <initializer_list>
#include <utility>

namespace tolve {

// Files and folders named by bytes, as unpacking a Windows archive leaves
// Japanese names: their code page 932 bytes, which are not UTF-8 and which
// Qt's own file classes cannot name.

inline QByteArray cp932Name(const QString& name)
{
    return encodeText(name, TextEncoding::Cp932);
}

// A text holding the bytes as a value read from a file keeps bytes no
// character holds (see KeptByte).
inline QString keptBytes(std::initializer_list<unsigned char> bytes)
{
    QString text;
    for (const unsigned char byte : bytes)
        text += keptByte(byte);
    return text;
}

// Every character of code page 932 whose second byte is that of "\"
// (5C): "ソ" (83 5C), "表" (95 5C), "能", "予", "十" and the others, as
// the code page's own table gives them. Of characters the table holds twice
// (the NEC and IBM extensions) the form it writes.
inline QStringList backslashTrailCharacters()
{
    QStringList characters;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        const char bytes[] { char(lead), '\\' };
        const QString character = decodeText(QByteArrayView(bytes, 2), TextEncoding::Cp932);
        if (character.size() == 1 && character != QChar(QChar::ReplacementCharacter)
            && encodeText(character, TextEncoding::Cp932) == QByteArrayView(bytes, 2))
            characters << character;
    }
    return characters;
}

// folder (a normal path) followed by "/" and the name's code page 932 bytes.
inline QByteArray rawPath(const QString& folder, const QString& name)
{
    return QFile::encodeName(folder) + '/' + cp932Name(name);
}

inline bool makeRawFolder(const QByteArray& path)
{
    return ::mkdir(path.constData(), 0700) == 0;
}

inline bool writeRawFile(const QByteArray& path, const QByteArray& bytes)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(descriptor) == 0 && written;
}

// A FIFO without a writer: opening it the usual way waits forever.
inline bool makeFifoAt(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Removes what a folder holds, by bytes: QTemporaryDir cannot remove an
// entry whose name is not UTF-8. Declared after the folder it empties.
class RawNamesRemover final {
public:
    explicit RawNamesRemover(QByteArray folder)
        : m_folder(std::move(folder))
    {
    }
    ~RawNamesRemover()
    {
        ::nftw(m_folder.constData(), [](const char* path, const struct stat*, int, struct FTW* at) {
            return at->level > 0 ? ::remove(path) : 0;
        }, 16, FTW_DEPTH | FTW_PHYS);
    }
    RawNamesRemover(const RawNamesRemover&) = delete;
    RawNamesRemover& operator=(const RawNamesRemover&) = delete;

private:
    QByteArray m_folder;
};

// Runs program with the arguments and then one argument given by its bytes,
// as a shell completes a name that is no text. QProcess takes only text, so
// a shell turns the bytes, written in octal, back into the argument.
inline ProcessRun runWithNativeArgument(const QString& program, const QStringList& arguments, const QByteArray& native)
{
    QString octal;
    for (const char byte : native)
        octal += QStringLiteral("\\0%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    const QStringList shell { QStringLiteral("-c"), QStringLiteral("exec \"$@\" \"$(printf '%b' \"$0\")\""), octal,
        program };
    return runProcess(QStringLiteral("/bin/sh"), shell + arguments);
}

} // namespace tolve

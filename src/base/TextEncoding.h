#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tolve {

class FileCaches;
struct FileStamp;

// Text files (stories, documents, settings, the story list) are code page 932
// unless they start with a UTF-8 byte-order mark or their content, as far as
// the scan below reads it, is valid UTF-8 with at least one byte above 127.
enum class TextEncoding { Cp932, Utf8 };

// A file is scanned no further than this: a larger one is UTF-8 when it
// starts with a byte-order mark or its first MaxEncodingScanBytes are valid
// UTF-8 (a character cut at the limit counts) with a byte above 127. A
// story that large is still read page by page, in the encoding its start
// gives; /proc/self/pagemap, which claims 256 GB, is not read to its end.
inline constexpr qint64 MaxEncodingScanBytes = qint64(16) << 20;

// Decides the encoding of the whole file once, through currentDiskCalls();
// given caches, the decision is kept there by path, size and modification
// time so a page turn does not rescan a large story, unless a read failed
// in the scan. A missing or unreadable file counts as Cp932.
TextEncoding detectFileEncoding(const QString& path, FileCaches* caches = nullptr);
// The same, for a file whose stamp the caller has just read.
TextEncoding detectFileEncoding(const QString& path, const FileStamp& stamp, FileCaches* caches = nullptr);

// The same for the file open as descriptor, found at path, whose stamp the
// caller read from it: the scan reads through the descriptor, which it
// leaves at the file's start, so the file is never opened a second time.
TextEncoding detectOpenFileEncoding(int descriptor, const QString& path, const FileStamp& stamp,
    FileCaches* caches = nullptr);

// The same rule for bytes already in memory.
TextEncoding detectEncoding(QByteArrayView content);

// Undecodable bytes become U+FFFD; decoding never fails. A byte-order mark
// is kept as U+FEFF: it is the file's, for the caller to skip at its start.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// Values the viewer reads and writes back (settings, the story list, paths)
// must keep the bytes no character of their encoding holds: a Latin-1 file
// name in a code page 932 list still names that file. Each such byte b
// (0x80 to 0xFF) travels as the code point U+DC00 + b, which no decoder
// yields, and goes out again as b in either encoding.
QChar keptByte(unsigned char byte);
// The byte c keeps, or -1 when c is not a kept byte.
int keptByteOf(QChar c);
bool holdsKeptBytes(QStringView text);

// As decodeText, but an undecodable byte is kept instead of replaced.
QString decodeKeepingBytes(QByteArrayView bytes, TextEncoding encoding);

// Whether the code page 932 bytes of text read back as text: every
// character has a form there and no kept byte pairs with what follows it.
bool canEncodeCp932(QStringView text);
// Kept bytes go out as themselves.
QByteArray encodeText(QStringView text, TextEncoding encoding);

// The encoding a file written by the viewer uses: code page 932 when every
// text in it can be encoded there and the bytes read back as that code page,
// UTF-8 otherwise. Kept bytes never ask for UTF-8.
TextEncoding encodingForWriting(const QStringList& texts);

// Whether UTF-8 bytes would be taken for code page 932 without a byte-order
// mark in front: kept bytes make them invalid UTF-8.
bool needsByteOrderMark(QByteArrayView utf8Bytes);

// Whether code page 932 bytes would be taken for UTF-8 on reading: some
// happen to form valid UTF-8 ("ﾃｩ" is the UTF-8 of "é"), and such a file
// would read back as other text.
bool readsAsUtf8(QByteArrayView cp932Bytes);

} // namespace tolve

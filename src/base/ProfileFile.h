#pragma once

#include "base/SaveResult.h"
#include "base/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace tolve {

// An INI (profile) file, read and changed the way the settings have always
// been kept: sections in square brackets, "key=value" lines, section and key
// names matched regardless of letter case. Lines that are not touched keep
// their bytes exactly, so other programs' sections survive a save, and a
// byte no character of the file's encoding holds is kept in the values read
// (see KeptByte) and written back as itself.
class ProfileFile final {
public:
    // A missing or unreadable file reads as an empty one.
    explicit ProfileFile(const QString& path);
    // A file's bytes already in memory, parsed as the path constructor
    // parses what it reads; it has no path, so Save refuses it.
    static ProfileFile fromBytes(const QByteArray& content);

    // Values are cut to this many bytes in the file's encoding, never in the
    // middle of a character.
    static constexpr int MaxValueBytes = 254;

    // The integer at the start of the value (optional minus, decimal digits),
    // or fallback when the key is missing.
    int readInt(const QString& section, const QString& key, int fallback) const;
    QString readString(const QString& section, const QString& key, const QString& fallback) const;

    // Sets a key in memory: replaced in its place, or added at the end of its
    // section, the section being added at the end of the file when missing.
    void writeString(const QString& section, const QString& key, const QString& value);

    // Replaces the file in one step (see ReplaceFile); on failure the reason
    // comes back. A file too large to have
    // been read whole is never replaced. A file whose code page 932 bytes
    // would read back as UTF-8 goes out as UTF-8; UTF-8 holding kept bytes
    // goes out with a byte-order mark.
    SaveResult save();
    // What Save writes (converted to UTF-8 first when it has to be).
    QByteArray savedBytes();

    const QString& path() const { return m_path; }

private:
    // A line of the content that holds something: empty lines are neither
    // sections nor keys, and are passed over unseen.
    struct Line final {
        qsizetype start = 0;
        // Just past its last byte, and where the next line starts.
        qsizetype end = 0;
        qsizetype next = 0;
    };

    void parse(QByteArray content);
    QByteArray content() const;
    // Calls visit for every line that is not empty, in order, until it
    // returns false.
    template <typename Visit>
    void forEachLine(Visit visit) const;
    std::optional<QString> findValue(const QString& section, const QString& key) const;
    QString decoded(const Line& line) const;
    QByteArray encoded(const QString& text) const;
    void convertToUtf8();

    QString m_path;
    // The file's bytes after any byte-order mark, held as they are: a file
    // of millions of empty lines costs its bytes, not a record a line.
    QByteArray m_content;
    TextEncoding m_encoding = TextEncoding::Cp932;
    bool m_hasBom = false;
    bool m_whole = true;
};

} // namespace tolve

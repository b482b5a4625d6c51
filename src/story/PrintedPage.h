#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

// What the page now shown printed, for a reader who hears the page rather
// than sees it: its lines in the order they were printed and the pictures
// drawn on it. Only what "cls" left on the page counts.
//
// A page may print millions of lines, but no page shows more than a few
// thousand nor any reader reads them out: the record keeps the first
// MaxLines lines and pictures and MaxCharacters characters in all, and only
// counts what follows, so that what it holds follows what a page shows
// rather than what its story prints.
class PrintedPage final {
public:
    // An 8192-pixel page in a font of 2 pixels.
    static constexpr qsizetype MaxLines = 4096;
    static constexpr qsizetype MaxPictures = 4096;
    // Lines that wide across the whole page.
    static constexpr qsizetype MaxCharacters = qsizetype(1) << 20;

    // A text printed at the cursor. One that continues ends no line: the
    // next text is heard on the same line, as it is seen there.
    void addText(const QString& text, bool continues);
    // A line of its own, as a document prints each of its lines.
    void addLine(const QString& line);
    // The picture drawn from path, known by its file name without folder
    // or extension.
    void addPicture(const QString& path);
    // The page cleared: what was printed before is gone from it.
    void clear() { *this = {}; }

    const QStringList& lines() const { return m_lines; }
    const QStringList& pictures() const { return m_pictures; }
    // What was printed or drawn past the bounds and not kept.
    qint64 unkeptLines() const { return m_unkeptLines; }
    qint64 unkeptCharacters() const { return m_unkeptCharacters; }
    qint64 unkeptPictures() const { return m_unkeptPictures; }

    // Roughly what the record holds in memory, for the budget of the pages
    // kept with it.
    qint64 byteCost() const;

    friend bool operator==(const PrintedPage&, const PrintedPage&) = default;

private:
    // The part of text that still fits, the rest counted.
    QString keptPart(const QString& text);
    void startLine(const QString& text);

    QStringList m_lines;
    QStringList m_pictures;
    qsizetype m_characters = 0;
    qsizetype m_pictureCharacters = 0;
    qint64 m_unkeptLines = 0;
    qint64 m_unkeptCharacters = 0;
    qint64 m_unkeptPictures = 0;
    bool m_lineOpen = false;
    // The open line is one past MaxLines, counted only.
    bool m_openLineUnkept = false;
};

} // namespace tolve

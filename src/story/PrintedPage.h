#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

// What the page now shown printed, for a reader who hears the page rather
// than sees it: its lines in the order they were printed and the pictures
// drawn on it. Only what "cls" left on the page counts.
class PrintedPage final {
public:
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

    friend bool operator==(const PrintedPage&, const PrintedPage&) = default;

private:
    QStringList m_lines;
    QStringList m_pictures;
    bool m_lineOpen = false;
};

} // namespace tolve

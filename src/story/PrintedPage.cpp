/*
 * Keeps a bounded record of a page's lines and picture names, and counts what goes past the
 * bounds. Both addText and addLine open lines through startLine, which leaves m_lineOpen for them
 * to set, and kept text passes through keptPart, which charges it to one character total for the
 * page.
 */
#include "story/PrintedPage.h"

#include <QFileInfo>

namespace tolve {

namespace {

// What a text held in a list costs besides its characters: the list's slot
// and the text's header.
constexpr qint64 TextOverhead = qint64(sizeof(QString)) + 16;

} // namespace

QString PrintedPage::keptPart(const QString& text)
{
    // m_characters never passes MaxCharacters, so room is not negative. With room 10, a text of 25
    // keeps 10 and counts 15.
    const qsizetype room = MaxCharacters - m_characters;
    if (text.size() <= room) {
        m_characters += text.size();
        return text;
    }
    m_unkeptCharacters += text.size() - room;
    m_characters = MaxCharacters;
    return text.first(room);
}

void PrintedPage::startLine(const QString& text)
{
    // Decided once as the line opens, so later pieces of an unkept line are counted instead of
    // joining the last kept line.
    m_openLineUnkept = m_lines.size() >= MaxLines;
    if (m_openLineUnkept) {
        ++m_unkeptLines;
        m_unkeptCharacters += text.size();
        return;
    }
    m_lines.append(keptPart(text));
}

void PrintedPage::addText(const QString& text, bool continues)
{
    if (!m_lineOpen)
        startLine(text);
    else if (m_openLineUnkept)
        m_unkeptCharacters += text.size();
    else
        m_lines.last() += keptPart(text);
    m_lineOpen = continues;
}

void PrintedPage::addLine(const QString& line)
{
    startLine(line);
    m_lineOpen = false;
}

void PrintedPage::addPicture(const QString& path)
{
    if (m_pictures.size() >= MaxPictures) {
        ++m_unkeptPictures;
        return;
    }
    m_pictures.append(QFileInfo(path).completeBaseName());
    // Picture names are totalled apart: they add to byteCost but use up none of MaxCharacters.
    m_pictureCharacters += m_pictures.last().size();
}

qint64 PrintedPage::byteCost() const
{
    const qint64 texts = qint64(m_lines.size() + m_pictures.size()) * TextOverhead;
    const qint64 characters = qint64(m_characters + m_pictureCharacters) * qint64(sizeof(QChar));
    return qint64(sizeof(PrintedPage)) + texts + characters;
}

} // namespace tolve

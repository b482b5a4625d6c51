/*
 * Collects a page's lines and picture names; an open line takes the next text, while addLine()
 * always starts a new one and closes it.
 */
#include "story/PrintedPage.h"

#include <QFileInfo>

namespace tolve {

void PrintedPage::addText(const QString& text, bool continues)
{
    if (m_lineOpen)
        m_lines.last() += text;
    else
        m_lines.append(text);
    m_lineOpen = continues;
}

void PrintedPage::addLine(const QString& line)
{
    m_lines.append(line);
    m_lineOpen = false;
}

void PrintedPage::addPicture(const QString& path)
{
    m_pictures.append(QFileInfo(path).completeBaseName());
}

} // namespace tolve

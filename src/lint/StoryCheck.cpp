#include "lint/StoryCheck.h"

#include "base/LineReader.h"
#include "base/Paths.h"
#include "lint/CommandCheck.h"
#include "lint/LookAlikes.h"
#include "lint/PageCheck.h"
#include "story/ScriptSyntax.h"

#include <algorithm>

namespace tolve {

namespace {

class PageCount final {
public:
    void countPicture() { ++m_pictures; }
    void endPage(StorySummary& summary)
    {
        ++summary.pages;
        summary.pageTurns256 += std::max<qint64>(1, m_pictures);
        m_pictures = 0;
    }

private:
    qint64 m_pictures = 0;
};

// The lines after an end mark are never shown, so only their number matters.
void reportUnshownLines(LineReader& reader, qint64 endMarkLine, StorySummary& summary, const FindingSink& report)
{
    qint64 unshown = 0;
    while (reader.readRawLine()) {
        // The pieces of a line longer than its span are one line of the file.
        if (!reader.lineUnended())
            ++unshown;
    }
    summary.lines += unshown;
    if (unshown == 0)
        return;
    report(Finding { endMarkLine + 1, FindingLevel::Note, QStringLiteral("after-end-mark"),
        QStringLiteral("%1 line(s) after the end mark \"///\" on line %2 are never shown").arg(unshown).arg(endMarkLine) });
}

// What a line says on its own, before its page is run.
void checkLine(LineKind kind, const QString& line, qint64 lineNumber, CommandCheck& commands, PageCount& pages,
    StorySummary& summary, const FindingSink& report)
{
    switch (kind) {
    case LineKind::Text:
        if (std::optional<Finding> finding = findLookAlike(line)) {
            finding->line = lineNumber;
            report(*finding);
        }
        break;
    case LineKind::PageBreak:
    case LineKind::EndMark:
        pages.endPage(summary);
        break;
    case LineKind::Pic:
    case LineKind::VPic:
        pages.countPicture();
        commands.check(kind, line, lineNumber, report);
        break;
    default:
        commands.check(kind, line, lineNumber, report);
        break;
    }
}

} // namespace

std::optional<StorySummary> checkStory(const QString& storyPath, const FindingSink& report, FileCaches* files)
{
    // Found as the viewer finds a story: a legacy name (another letter case,
    // code page 932 bytes) is the file it means.
    const QString resolved = resolveExistingFile(storyPath, files);
    LineReader reader(files);
    if (!reader.open(resolved))
        return std::nullopt;
    StorySummary summary;
    summary.encoding = reader.encoding();
    CommandCheck commands(storyFolderOf(resolved), files);
    PageCheck page(resolved, files);
    PageCount pages;
    bool lastWasPageBreak = false;
    bool insideLine = false;

    while (const std::optional<QString> line = reader.readLine()) {
        // What follows a piece of a line longer than its span is the rest of
        // the same line of the file.
        const qint64 lineNumber = insideLine ? summary.lines : ++summary.lines;
        insideLine = reader.lineUnended();
        const LineKind kind = classifyLine(*line);
        lastWasPageBreak = kind == LineKind::PageBreak;
        checkLine(kind, *line, lineNumber, commands, pages, summary, report);
        page.run(kind, *line, lineNumber, report, insideLine);
        if (kind == LineKind::EndMark) {
            reportUnshownLines(reader, lineNumber, summary, report);
            return summary;
        }
        // As the viewer takes it: the next page goes on inside the line.
        if (insideLine)
            pages.endPage(summary);
    }
    // The end of the file ends the last page; after a final "//" that page is
    // empty, and the reader still has to turn past it.
    pages.endPage(summary);
    if (lastWasPageBreak) {
        report(Finding { summary.lines, FindingLevel::Warning, QStringLiteral("empty-last-page"),
            QStringLiteral("the story ends with \"//\", so an empty page follows its last page") });
    }
    return summary;
}

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Shift-JIS (code page 932)");
}

} // namespace tolve

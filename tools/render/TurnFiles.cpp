/*
 * Names a run's pictures by turn number and reports on standard error which were written and which
 * higher-numbered ones remain. Turns must be recorded in rising order: the first and last stand
 * for the whole range, and the last is the bound above which leftOver() looks.
 */
#include "TurnFiles.h"

#include "base/FolderEntries.h"
#include "base/Paths.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace tolve {

namespace {

QString fileName(int turn)
{
    // Four digits is a minimum width: 12 gives turn-0012.png, 12345 gives turn-12345.png.
    return QStringLiteral("turn-%1.png").arg(turn, 4, 10, QLatin1Char('0'));
}

void say(const QString& line)
{
    std::fprintf(stderr, "tolve-render: %s\n", qUtf8Printable(line));
}

// "turn-0001.png" alone, or "turn-0001.png to turn-0012.png (12 files)".
QString span(const QString& folder, const QList<int>& turns)
{
    // The list must not be empty; report() checks before each call.
    const QString first = displayPath(folder + fileName(turns.constFirst()));
    if (turns.size() == 1)
        return first;
    return QStringLiteral("%1 to %2 (%3 files)")
        .arg(first, displayPath(folder + fileName(turns.constLast())))
        .arg(turns.size());
}

} // namespace

TurnFiles::TurnFiles(const QString& folder)
    : m_folder(folder.endsWith(u'/') ? folder : folder + u'/')
{
}

QString TurnFiles::pathOf(int turn) const
{
    return m_folder + fileName(turn);
}

QList<int> TurnFiles::leftOver() const
{
    static const QRegularExpression turnFile(QStringLiteral("^turn-([0-9]{4,})\\.png$"));
    // With nothing written the bound is 0, so files from turn 1 up count as left over.
    const int last = m_written.isEmpty() ? 0 : m_written.constLast();
    QList<int> left;
    for (const QString& name : readFolderNames(m_folder).value_or(QStringList())) {
        const QRegularExpressionMatch match = turnFile.match(name);
        bool ok = false;
        const int turn = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        // Only the name this run would have given it: turn-12345.png is not
        // turn-012345.png's.
        if (ok && turn > last && name == fileName(turn))
            left.append(turn);
    }
    // Sorted by number because span() shows only the ends; by name, turn-10000.png would precede
    // turn-9999.png.
    std::sort(left.begin(), left.end());
    return left;
}

void TurnFiles::report(bool wholeRun) const
{
    if (!m_written.isEmpty())
        say(QStringLiteral("wrote %1").arg(span(m_folder, m_written)));
    if (!wholeRun)
        return;
    if (const QList<int> left = leftOver(); !left.isEmpty())
        say(QStringLiteral("%1 left from an earlier, longer run").arg(span(m_folder, left)));
}

} // namespace tolve

/*
 * Compares the arguments a command line gives with those its command reads, and reports up to
 * three kinds of warning. checkArgumentUse() runs the checks one after another on the same parsed
 * arguments; each decides for itself whether it has something to say, and none changes what it is
 * given. Only the search for unread pieces goes back to the text of the line, because the parsed
 * arguments hold just what was read.
 */
#include "lint/ArgumentUse.h"

#include <QStringList>
#include <algorithm>

namespace tolve {

namespace {

// The arguments a picture line cuts out with, after the file, its place
// and its scale.
constexpr qsizetype CutOutFirst = 4;
// Together the two constants pick the arguments at index 4 to 7.
constexpr qsizetype CutOutValues = 4;

void reportOn(const FindingSink& report, qint64 lineNumber, LineKind kind, const char* code, const QString& message)
{
    report(Finding { lineNumber, FindingLevel::Warning, QString::fromLatin1(code),
        keywordOf(kind).toString() + QStringLiteral(": ") + message });
}

// The places (1-based) of the pieces a command does not read that hold
// more than blanks, up to the tenth.
QStringList unreadPlaces(QStringView line, qsizetype taken)
{
    QStringList places;
    // The pieces are counted from behind the first "="; without one, indexOf() gives -1 and the
    // whole line is taken.
    const QStringView text = line.sliced(line.indexOf(u'=') + 1);
    qsizetype place = 0;
    for (const QStringView piece : text.tokenize(u',')) {
        if (++place > qsizetype(MaxArguments))
            break;
        const bool blank = std::all_of(piece.begin(), piece.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
        // With taken 2, the pieces "a,b,, ,c" give only "5": 3 is empty and 4 is blank.
        if (place > taken && !blank)
            places << QString::number(place);
    }
    return places;
}

bool isFile(const CommandArgument& argument)
{
    return argument.rule.kind == ArgumentKind::File || argument.rule.kind == ArgumentKind::PictureFile;
}

void checkUnread(LineKind kind, QStringView line, const CommandArguments& read, const FindingSink& report,
    qint64 lineNumber)
{
    const qsizetype taken = read.arguments.size();
    if (read.written <= taken)
        return;
    const QStringList places = unreadPlaces(line, taken);
    // Surplus commas with nothing but blanks between them are no finding.
    if (places.isEmpty())
        return;
    const QString which = places.size() == 1 ? QStringLiteral("argument %1 is").arg(places.front())
                                             : QStringLiteral("arguments %1 are").arg(places.join(u", "));
    reportOn(report, lineNumber, kind, "unread-arguments",
        QStringLiteral("reads %1 argument(s); %2 not read").arg(taken).arg(which));
}

void checkMissing(LineKind kind, const CommandArguments& read, const FindingSink& report, qint64 lineNumber)
{
    // A missing file has its own finding.
    if (std::any_of(read.arguments.cbegin(), read.arguments.cend(), isFile))
        return;
    // One given argument is enough to keep this check silent.
    if (std::any_of(read.arguments.cbegin(), read.arguments.cend(), [](const CommandArgument& a) { return a.isGiven(); }))
        return;
    reportOn(report, lineNumber, kind, "missing-arguments",
        QStringLiteral("none of its arguments is given; the line changes nothing"));
}

void checkCutOut(LineKind kind, const CommandArguments& read, const FindingSink& report, qint64 lineNumber)
{
    if (kind != LineKind::Pic && kind != LineKind::VPic)
        return;
    // Both kinds must read at least eight arguments, or the range would run past the end.
    const auto first = read.arguments.cbegin() + CutOutFirst;
    const auto given = std::count_if(first, first + CutOutValues, [](const CommandArgument& a) { return a.isGiven(); });
    // None and all four are both complete; 1 to 3 are reported.
    if (given == 0 || given == CutOutValues)
        return;
    reportOn(report, lineNumber, kind, "cut-out-incomplete",
        QStringLiteral("%1 of the four cut-out values (source x, y, width, height) are given; a cut-out needs all "
                       "four, so the whole picture is drawn")
            .arg(given));
}

} // namespace

void checkArgumentUse(LineKind kind, QStringView line, const CommandArguments& read, const FindingSink& report,
    qint64 lineNumber)
{
    checkUnread(kind, line, read, report, lineNumber);
    checkMissing(kind, read, report, lineNumber);
    checkCutOut(kind, read, report, lineNumber);
}

} // namespace tolve

/*
 * Looks for near misses in a line already known to be printed as text, and returns the first that
 * fits. The line's first character picks the path: a blank, a slash or an ASCII letter each have
 * their own tests, and other characters give nothing at once. The tests trust the caller to have
 * classified the line: an exact "//" passed in would be reported as having extra characters.
 * Nothing is kept between calls.
 */
#include "lint/LookAlikes.h"

#include "story/ScriptSyntax.h"

#include <algorithm>
#include <vector>

namespace tolve {

namespace {

constexpr QStringView PageBreak = u"//";
constexpr QStringView EndMark = u"///";
constexpr QStringView Cls = u"cls";

// Japanese authors indent with the ideographic space as often as with ASCII
// blanks, and a keyword after either is printed as text.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\x3000';
}

// QChar::isLetter would also take kana and kanji, and ordinary Japanese text would then be
// measured against the keywords.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A keyword ending in "=" takes an argument after it; the others must fill the line alone.
bool isWholeLineKeyword(QStringView keyword)
{
    return !keyword.endsWith(u'=');
}

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

Finding warning(const char* code, const QString& message)
{
    return Finding { 0, FindingLevel::Warning, QString::fromLatin1(code), message };
}

// The keyword the line starts with (or, for "cls", is) when letter case is
// ignored.
std::optional<QStringView> keywordIgnoringCase(QStringView line)
{
    for (const QStringView keyword : allKeywords()) {
        // A keyword with "=" needs only to begin the line, since its argument follows. One without
        // must match the whole line, so "CLS" matches and "CLS;" does not.
        const bool matches = isWholeLineKeyword(keyword) ? line.compare(keyword, Qt::CaseInsensitive) == 0
                                                         : line.startsWith(keyword, Qt::CaseInsensitive);
        if (matches)
            return keyword;
    }
    return std::nullopt;
}

// Plain Levenshtein distance; the words compared are a few letters long.
qsizetype editDistance(QStringView a, QStringView b)
{
    // Two rows are enough, as each cell needs only its left neighbour and the row above. A swap of
    // letters costs two edits: "csl" against "cls" gives 2.
    std::vector<qsizetype> previous(b.size() + 1);
    std::vector<qsizetype> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({ previous[j] + 1, current[j - 1] + 1, substitution });
        }
        std::swap(previous, current);
    }
    // The swap has put the last finished row in previous. With an empty a the loop never runs, and
    // this is b's length.
    return previous[b.size()];
}

// The command keyword whose name (without "=") is nearest to word, when it
// is at most two edits away and the word keeps at least one of its letters.
std::optional<QStringView> nearestKeyword(QStringView word)
{
    std::optional<QStringView> nearest;
    // One more than the largest distance accepted. The strict comparison below keeps the first
    // keyword on a tie.
    qsizetype best = 3;
    for (const QStringView keyword : allKeywords()) {
        if (isWholeLineKeyword(keyword))
            continue;
        const qsizetype distance = editDistance(word, keyword.chopped(1));
        // The second condition bars replacing every letter: a two-letter word may be only one edit
        // away.
        if (distance < best && distance < word.size()) {
            best = distance;
            nearest = keyword;
        }
    }
    return nearest;
}

std::optional<Finding> indentedKeyword(QStringView line)
{
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    const QStringView rest = line.sliced(start);
    if (rest.isEmpty())
        return std::nullopt;
    // The rest is classified as though the line began there, which tells what the author would
    // have got without the blanks.
    const LineKind kind = classifyLine(rest);
    if (kind == LineKind::Comment)
        return warning("keyword-after-blanks",
            QStringLiteral("\";\" after blanks is printed as text; a comment must begin at the first character"));
    QStringView keyword = keywordOf(kind);
    if (keyword.isEmpty()) {
        // Blanks at the end go too, because a whole-line keyword or a page mark would not compare
        // equal with them.
        QStringView trimmed = rest;
        while (!trimmed.isEmpty() && isBlank(trimmed.back()))
            trimmed.chop(1);
        const std::optional<QStringView> similar = keywordIgnoringCase(trimmed);
        if (!similar && trimmed != PageBreak && trimmed != EndMark)
            return std::nullopt;
        keyword = similar ? *similar : trimmed;
    }
    return warning("keyword-after-blanks",
        QStringLiteral("%1 after blanks is printed as text; a command must begin at the first character")
            .arg(quoted(keyword)));
}

std::optional<Finding> longPageMark(QStringView line)
{
    if (!line.startsWith(PageBreak))
        return std::nullopt;
    // The longer mark is tried first, since "///" also begins with "//": "///x" is reported as an
    // end mark, "//x" as a page break.
    const QStringView mark = line.startsWith(EndMark) ? EndMark : PageBreak;
    const QString what = mark == EndMark ? QStringLiteral("an end mark") : QStringLiteral("a page break");
    return warning("keyword-extra-characters",
        QStringLiteral("%1 followed by more characters is printed as text; %2 must be exactly %1")
            .arg(quoted(mark), what));
}

std::optional<Finding> longCls(QStringView line)
{
    if (!line.startsWith(Cls, Qt::CaseInsensitive))
        return std::nullopt;
    // "clsx" is more likely a word than a command; "cls " or "cls;" is not.
    if (line.size() > Cls.size() && line[Cls.size()].isLetterOrNumber())
        return std::nullopt;
    return warning("keyword-extra-characters",
        QStringLiteral("%1 followed by more characters is printed as text; the line must be exactly \"cls\"")
            .arg(quoted(line.first(Cls.size()))));
}

// A leading word followed, perhaps after blanks, by "=".
std::optional<Finding> wordBeforeEquals(QStringView line)
{
    qsizetype end = 0;
    while (end < line.size() && isAsciiLetter(line[end]))
        ++end;
    qsizetype equals = end;
    while (equals < line.size() && isBlank(line[equals]))
        ++equals;
    if (end == 0 || equals >= line.size() || line[equals] != u'=')
        return std::nullopt;
    // Lower case lets a word with both faults, capitals and a blank before "=", still find its
    // keyword.
    const QString word = line.first(end).toString().toLower();
    // For "ab  =5", end is 2 and equals is 4, so the message quotes "ab  =" without the argument.
    const QString written = line.first(equals + 1).toString();
    for (const QStringView keyword : allKeywords()) {
        if (!isWholeLineKeyword(keyword) && keyword.chopped(1) == word)
            return warning("blank-before-equals",
                QStringLiteral("%1 is printed as text; no blank may come between a keyword and its \"=\" (%2)")
                    .arg(quoted(written), quoted(keyword)));
    }
    const std::optional<QStringView> nearest = nearestKeyword(word);
    if (!nearest)
        return std::nullopt;
    return warning("keyword-misspelt",
        QStringLiteral("%1 is not a keyword and is printed as text; did you mean %2?")
            .arg(quoted(written), quoted(*nearest)));
}

} // namespace

std::optional<Finding> findLookAlike(QStringView line)
{
    if (line.isEmpty())
        return std::nullopt;
    const QChar first = line.front();
    if (isBlank(first))
        return indentedKeyword(line);
    if (first == u'/')
        return longPageMark(line);
    if (!isAsciiLetter(first))
        return std::nullopt;
    // Comes before the other word tests, so a keyword wrong only in its capitals is reported as
    // that. An exact name that reaches wordBeforeEquals therefore has a blank before its "=".
    if (const std::optional<QStringView> keyword = keywordIgnoringCase(line)) {
        return warning("keyword-case",
            QStringLiteral("%1 is printed as text; keywords are lower case (%2)")
                .arg(quoted(line.first(keyword->size())), quoted(*keyword)));
    }
    if (std::optional<Finding> finding = longCls(line))
        return finding;
    return wordBeforeEquals(line);
}

} // namespace tolve

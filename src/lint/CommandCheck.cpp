/*
 * Checks one command line of a story and reports what would be read otherwise than its author may
 * expect. check() parses the line, looks at the number and use of its arguments, and then sends
 * given values to the check for their kind and file names to checkReference(). That asks locate()
 * for the place of the file and isPicture() whether it loads. Both remember their answers between
 * lines, so a name used again costs no second search or decoding until the memory is emptied.
 */
#include "lint/CommandCheck.h"

#include "base/NativePath.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "drawing/LoadedPicture.h"
#include "story/ParseCommand.h"
#include "story/Positions.h"
#include "lint/ArgumentUse.h"
#include "lint/StoryReach.h"

#include <algorithm>

namespace tolve {

namespace {

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

// Distinct references a story may name without bound; past this many the
// remembered ones are forgotten rather than held.
constexpr qsizetype MaxRemembered = 4096;

// Makes the findings of one line: it adds the line number and puts the command's keyword before
// each message. The sink is held by reference and must outlive it.
class LineReport final {
public:
    LineReport(LineKind kind, qint64 lineNumber, const FindingSink& report)
        : m_keyword(keywordOf(kind).toString())
        , m_line(lineNumber)
        , m_report(report)
    {
    }
    void operator()(FindingLevel level, const char* code, const QString& message) const
    {
        m_report(Finding { m_line, level, QString::fromLatin1(code), m_keyword + QStringLiteral(": ") + message });
    }

private:
    QString m_keyword;
    qint64 m_line;
    const FindingSink& m_report;
};

// Prose after a keyword ("loc= moves the cursor") is a text line that
// happens to begin like a command; say how to print it.
QString textHint(const QString& value)
{
    // A character beyond ASCII is what marks a value as prose here.
    const bool prose = std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() > 127; });
    return prose ? QStringLiteral("; a line meant as text must begin with \"txt=\"") : QString();
}

void checkNumber(const ArgumentRule& rule, const QString& value, const LineReport& report)
{
    if (beginsWithNumber(value))
        return;
    report(FindingLevel::Warning, "reads-as-zero",
        QStringLiteral("the %1 %2 does not begin with a number and reads as 0%3")
            .arg(QString::fromLatin1(rule.meaning), quoted(value), textHint(value)));
}

bool isWord(QStringView text)
{
    // Empty text counts as a word too, which lets a lone "R" through in checkPosition().
    return std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

void checkPosition(const ArgumentRule& rule, const QString& value, const LineReport& report)
{
    // offsetFrom is the index in value where the number should start; without it there is no
    // number to check.
    const Position position = readPosition(value, rule.position);
    if (!position.offsetFrom)
        return;
    const QStringView numberText = QStringView(value).sliced(*position.offsetFrom);
    if (beginsWithNumber(numberText))
        return;
    if (*position.offsetFrom == 0) {
        // "LEFT" or "TOP" for the cursor reads as 0, which is that edge.
        if (isWord(value) && value.startsWith(nearLetterOf(rule.position)))
            return;
        // No letter was taken, so the whole value stands for the number and gets the plain
        // message.
        checkNumber(rule, value, report);
        return;
    }
    // "R" alone is the edge itself, and so is a spelt-out "RIGHT" or
    // "CENTER"; only an offset that is not a number is a mistake.
    if (isWord(numberText))
        return;
    report(FindingLevel::Warning, "reads-as-zero",
        QStringLiteral("the %1 %2: the offset after \"%3\" does not begin with a number and reads as 0%4")
            .arg(QString::fromLatin1(rule.meaning), quoted(value), value.front(), textHint(value)));
}

void checkColor(const ArgumentRule& rule, const QString& value, const LineReport& report)
{
    // No digits at all and a written 0 are kept apart, as only the former is reported.
    const std::optional<uint32_t> digits = readColorDigits(value);
    const QString meaning = QString::fromLatin1(rule.meaning);
    if (!digits) {
        report(FindingLevel::Warning, "reads-as-zero",
            QStringLiteral("the %1 %2 does not begin with a hexadecimal digit and reads as 0 (black)")
                .arg(meaning, quoted(value)));
        return;
    }
    // 1FF8000, for instance, is reported, and FF8000 is what counts.
    if (*digits > 0xFFFFFF) {
        report(FindingLevel::Warning, "color-above-ffffff",
            QStringLiteral("the %1 %2 is above FFFFFF; only its last six hexadecimal digits count")
                .arg(meaning, quoted(value)));
    }
}

void checkScale(LineKind kind, const ArgumentRule& rule, const QString& value, const LineReport& report)
{
    // Text that is no number also reads as 0, but gets only this finding and not the one for the
    // scale as well.
    if (!beginsWithNumber(value)) {
        checkNumber(rule, value, report);
        return;
    }
    if (readNumber(value) > 0)
        return;
    const QString what = kind == LineKind::BackPic ? QStringLiteral("no background") : QStringLiteral("no picture");
    report(FindingLevel::Warning, "scale-not-positive",
        QStringLiteral("the scale %1 is 0 or below; the line draws %2").arg(quoted(value), what));
}

} // namespace

// The real place of the story folder is found once here, since locate() compares the real place of
// the files it finds with it.
CommandCheck::CommandCheck(const QString& storyFolder, FileCaches* files)
    : m_storyFolder(storyFolder)
    , m_realStoryFolder(realPlaceOf(storyFolder))
    , m_files(files)
{
}

void CommandCheck::check(LineKind kind, const QString& line, qint64 lineNumber, const FindingSink& report)
{
    const CommandArguments read = readArguments(kind, line);
    if (read.arguments.isEmpty())
        return;
    const LineReport lineReport(kind, lineNumber, report);

    // written counts the pieces on the line, not those kept, so it can exceed the limit.
    if (read.written > qsizetype(MaxArguments)) {
        lineReport(FindingLevel::Warning, "too-many-arguments",
            QStringLiteral("%1 arguments; those after the tenth are ignored").arg(read.written));
    }
    checkArgumentUse(kind, line, read, report, lineNumber);
    if (line.endsWith(u';')) {
        lineReport(FindingLevel::Warning, "command-ends-with-semicolon",
            QStringLiteral("the \";\" at the end belongs to the last argument; command lines do not continue text"));
    }

    for (const CommandArgument& argument : read.arguments) {
        const ArgumentRule& rule = argument.rule;
        const QString& value = argument.text;
        // Comes before the test for given values, because a missing file is a finding of its own
        // while other missing values are skipped below.
        if (rule.kind == ArgumentKind::File || rule.kind == ArgumentKind::PictureFile) {
            checkReference(kind, value, lineNumber, report);
            continue;
        }
        if (!argument.isGiven())
            continue;
        switch (rule.kind) {
        case ArgumentKind::Number:
            checkNumber(rule, value, lineReport);
            break;
        case ArgumentKind::Position:
            checkPosition(rule, value, lineReport);
            break;
        case ArgumentKind::Color:
            checkColor(rule, value, lineReport);
            break;
        case ArgumentKind::Scale:
            checkScale(kind, rule, value, lineReport);
            break;
        default:
            break;
        }
    }
}

void CommandCheck::checkReference(LineKind kind, const QString& argument, qint64 lineNumber, const FindingSink& report)
{
    const LineReport lineReport(kind, lineNumber, report);
    const bool picture = kind != LineKind::Doc;
    const QString effect = picture ? QStringLiteral("the line draws nothing") : QStringLiteral("the line prints nothing");
    if (argument.isEmpty()) {
        lineReport(FindingLevel::Error, "file-not-given",
            QStringLiteral("no %1 is given; %2").arg(picture ? QStringLiteral("picture file") : QStringLiteral("text file"), effect));
        return;
    }
    // The result lives in m_references, and another call of locate() may empty that; use it before
    // then.
    const Reference& reference = locate(argument);
    if (reference.path.isEmpty()) {
        const QString where = hasSeparator(argument)
            ? QStringLiteral("looked up from the current directory and under the story folder")
            : QStringLiteral("looked up in the story folder");
        lineReport(FindingLevel::Error, "file-not-found",
            QStringLiteral("%1 names no existing file (%2); %3").arg(quoted(argument), where, effect));
        return;
    }
    // From here on a file was found, and the findings do not exclude each other: one reference can
    // get several.
    if (!reference.caseVariants.isEmpty()) {
        lineReport(FindingLevel::Warning, "file-ambiguous",
            QStringLiteral("%1 matches %2 when letter case is ignored; the viewer uses %3")
                .arg(quoted(argument), reference.caseVariants.join(u", "), displayPath(reference.path)));
    }
    if (!reference.codePageName.isEmpty()) {
        lineReport(FindingLevel::Note, "file-name-code-page-932",
            QStringLiteral("%1 is found only as a name in code page 932 bytes (%2), which most Linux programs "
                           "cannot show or open; renaming it to UTF-8 keeps it found: "
                           "convmv -r -f cp932 -t utf-8 --notest DIR (Debian's convmv package) renames every name "
                           "in the folder tree DIR")
                .arg(quoted(argument), reference.codePageName));
    }
    if (reference.onlyUnderStoryFolder) {
        lineReport(FindingLevel::Warning, "file-only-under-story-folder",
            QStringLiteral("%1 is not found from the current directory, only under the story folder (%2); "
                           "a path with a separator is looked up from the current directory first")
                .arg(quoted(argument), displayPath(reference.path)));
    }
    if (!reference.outsideStoryFolder.isEmpty()) {
        lineReport(FindingLevel::Note, "outside-story-folder",
            QStringLiteral("%1 reaches %2, outside the story folder; the viewer shows any file its reader can read")
                .arg(quoted(argument), describePlace(reference.path, reference.outsideStoryFolder)));
    }
    // Only the picture kinds are tested; a Doc line names a text file.
    if (picture && !isPicture(reference.path)) {
        lineReport(FindingLevel::Error, "not-a-picture",
            QStringLiteral("%1 (%2) cannot be read as a picture; %3")
                .arg(quoted(argument), displayPath(reference.path), effect));
    }
}

namespace {

// How many names of a path remain once "." and ".." are taken as they
// move: the trailing names of the path found that the story wrote.
qsizetype namesLeftAfterDots(const QString& path)
{
    qsizetype names = 0;
    for (const QString& component : withSlashes(path).split(u'/', Qt::SkipEmptyParts)) {
        // "pics/../art/a.bmp" counts 1, 0, 1, 2 and so leaves 2. A leading ".." cannot take the
        // count below 0, so "../a.bmp" leaves 1.
        if (component == u"..")
            names = std::max<qsizetype>(names - 1, 0);
        else if (component != u".")
            ++names;
    }
    return names;
}

} // namespace

const CommandCheck::Reference& CommandCheck::locate(const QString& argument)
{
    // Names are remembered as the story wrote them, and those not found are remembered as well,
    // with an empty path.
    const auto known = m_references.constFind(argument);
    if (known != m_references.cend())
        return *known;
    // Emptied before the insertion, so the count never passes MaxRemembered.
    if (m_references.size() >= MaxRemembered)
        m_references.clear();

    const StoryReference located = locateStoryReference(argument, m_storyFolder, m_files);
    Reference reference { located.path, located.onlyUnderStoryFolder, {}, {}, {} };
    if (!reference.path.isEmpty()) {
        // Both sides come from realPlaceOf(), so they can be compared. The field stays empty for a
        // file inside the folder, which is how checkReference() tells the two apart.
        if (const QString real = realPlaceOf(reference.path); !real.isEmpty() && liesOutsideFolder(real, m_realStoryFolder))
            reference.outsideStoryFolder = real;
        // Only the components the story wrote can be ambiguous to its author;
        // the story folder's own are what the reader chose.
        const qsizetype written = namesLeftAfterDots(argument);
        const QStringList components = reference.path.split(u'/', Qt::SkipEmptyParts);
        // split() drops the leading slash of an absolute path, so it is put back; a relative path
        // starts from an empty folder name.
        QString folder = reference.path.startsWith(u'/') ? QStringLiteral("/") : QString();
        for (qsizetype i = 0; i < components.size(); ++i) {
            const QString& component = components[i];
            // For "/s/t/pics/a.bmp" found from "pics/a.bmp", 2 of 4 components were written, so
            // only those at index 2 and 3 are looked at.
            if (i >= components.size() - written && component != u"." && component != u"..") {
                // Only the first such name is kept, as the message has room for one.
                if (holdsForeignBytes(component) && reference.codePageName.isEmpty())
                    reference.codePageName = readablePath(component);
                const QStringList variants = entriesMatchingIgnoringCase(folder, component, m_files);
                // A single match is the ordinary case; two or more are listed, and the walk ends
                // at the first component that has them.
                if (variants.size() > 1) {
                    for (const QString& variant : variants)
                        reference.caseVariants << readablePath(variant);
                    break;
                }
            }
            // Unwritten components are added too, because the next name is looked up in the full
            // folder path.
            folder += component + u'/';
        }
    }
    return *m_references.insert(argument, reference);
}

bool CommandCheck::isPicture(const QString& path)
{
    // Remembered by the path found, so two spellings that lead to the same path share one answer.
    const auto known = m_pictures.constFind(path);
    if (known != m_pictures.cend())
        return *known;
    if (m_pictures.size() >= MaxRemembered)
        m_pictures.clear();
    // The viewer's own loader decides, so a picture it refuses (too large,
    // truncated) is reported too.
    LoadedPicture load(1, 1);
    // A failed load is remembered too, so a file that is no picture is not tried again for each
    // line that names it.
    return *m_pictures.insert(path, load.load(path));
}

} // namespace tolve

// tolve-check on a story and the files it names, through the tool's own
// command line and output: every finding names a line of the story, and in
// JSON every line written is an object.
//
// Input: a flags byte (1: JSON), the command line's arguments cut apart by
// NUL bytes, then the story and the named files, cut apart by
// PartSeparator (the arguments are the first part).
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "CheckOptions.h"
#include "FindingOutput.h"
#include "base/FileCaches.h"
#include "lint/StoryCheck.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cstdio>
#include <cstdlib>

namespace tolve {

namespace {

// The names a story refers to as A.BMP, B.TXT, PIC.PNG and SUB\D.BMP, in
// other letter cases.
const char* const FileNames[] = { "check/a.bmp", "check/b.txt", "check/Pic.png", "check/sub/d.bmp" };

QString layOut(const QList<QByteArray>& parts)
{
    const QString story = writeScratchFile(QStringLiteral("check/story.tlv"), parts.value(1));
    for (int i = 0; i < int(std::size(FileNames)); ++i) {
        const QString name = QString::fromLatin1(FileNames[i]);
        if (i + 2 < parts.size())
            writeScratchFile(name, parts[i + 2]);
        else
            removeScratchFile(name);
    }
    return story;
}

void checkJsonLines(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error {};
        if (!QJsonDocument::fromJson(line, &error).isObject())
            fuzzFailure("a line of tolve-check's JSON is not an object");
    }
}

// What the tool writes, in memory.
class Output final {
public:
    Output()
        : m_stream(::open_memstream(&m_data, &m_size))
    {
        if (!m_stream)
            fuzzFailure("cannot open a stream in memory");
    }
    ~Output()
    {
        if (m_stream)
            std::fclose(m_stream);
        std::free(m_data);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::FILE* stream() const { return m_stream; }
    QByteArray bytes()
    {
        std::fflush(m_stream);
        return QByteArray(m_data, qsizetype(m_size));
    }

private:
    char* m_data = nullptr;
    size_t m_size = 0;
    std::FILE* m_stream = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool json = input.byte() & 1;
    const QList<QByteArray> parts = input.restParts(PartSeparator);

    // The program's name comes first, as on a real command line.
    QStringList arguments { QStringLiteral("tolve-check") };
    for (const QByteArray& argument : parts.value(0).split('\0'))
        arguments << QString::fromUtf8(argument);
    const CheckOptions options = parseCheckOptions(arguments);
    if (options.error.isEmpty() && options.stories.isEmpty() && !options.help && !options.version)
        fuzzFailure("a command line that names no story is taken");

    const QString story = layOut(parts);
    FileCaches files;
    Output output;
    FindingOutput findings(output.stream(), json);
    qint64 lastLine = 0;
    const auto write = [&](const Finding& finding) {
        if (finding.line < 0)
            fuzzFailure("a finding on a line before the story's first");
        lastLine = std::max(lastLine, finding.line);
        findings.writeFinding(story, finding);
    };
    const std::optional<StorySummary> summary = checkStory(story, write, &files);
    if (!summary)
        fuzzFailure("an existing story could not be checked");
    if (lastLine > summary->lines + 1)
        fuzzFailure("a finding on a line after the story's last");
    if (summary->pageTurns256 < summary->pages)
        fuzzFailure("fewer page turns in 256-colour mode than pages");
    findings.writeSummary(story, *summary);
    if (json)
        checkJsonLines(output.bytes());
    return 0;
}

} // namespace tolve

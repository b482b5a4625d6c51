/*
 * Runs the command line programs as child processes and checks what a caller sees: exit status,
 * standard output and error output. Two tables feed parameterised tests, one of command lines that
 * must be refused and one of version requests, and each row becomes a test of its own. The two
 * tests at the end write a small story to a temporary folder, render it and look for marks in the
 * output. The paths of the programs and of the source tree come in as macros, so they are fixed
 * when the tests are built.
 */
#include "FileBytes.h"
#include "ProcessRun.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// A command line a tool refuses, and the first line it says why in.
struct RefusedCommandLine final {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores, as GoogleTest asks.
    const char* name;
    const char* program;
    QStringList arguments;
    // Compared with the whole line, so it holds the program's prefix and the faulty argument just
    // as it was typed.
    const char* reason;
};

// The tool's own first line: Qt may warn about the environment before it.
QString reasonLine(const QByteArray& err)
{
    // A usage line starts with "usage:" and is passed over even though it names the tool. If no
    // line matches, the result is empty, which equals no row's reason, so the test fails.
    for (const QByteArray& line : err.split('\n')) {
        if (line.startsWith("tolve-"))
            return QString::fromUtf8(line);
    }
    return {};
}

class RefusedCommandLines : public testing::TestWithParam<RefusedCommandLine> {};

TEST_P(RefusedCommandLines, ExitTwoSayingWhyAboveTheUsage)
{
    const ProcessRun run = runProcess(QString::fromUtf8(GetParam().program), GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(reasonLine(run.err), QString::fromUtf8(GetParam().reason));
    // The leading newline makes the usage start a line below some other output; usage printed as
    // the very first line would not pass.
    EXPECT_TRUE(run.err.contains("\nusage: tolve-"));
    EXPECT_TRUE(run.out.isEmpty());
}

// Some rows pin which fault is told. With "--bogus" before "--trace=1" the reason names the first.
// With "--depth 65 --depth 8" the good second value must not hide the bad first one. The reason
// for an empty "--thumbnail=" ends in a space, and that space is compared too.
const RefusedCommandLine Refused[] = {
    { "RenderUnknownOption", TOLVE_RENDER_EXE, { "--bogus", "x.tlv" }, "tolve-render: unknown option --bogus" },
    { "RenderUnknownShortOption", TOLVE_RENDER_EXE, { "-q", "x.tlv" }, "tolve-render: unknown option -q" },
    { "RenderValueForAFlag", TOLVE_RENDER_EXE, { "--trace=1", "x.tlv" }, "tolve-render: unknown option --trace=1" },
    { "RenderFirstFaultCounts", TOLVE_RENDER_EXE, { "--bogus", "--trace=1", "x.tlv" }, "tolve-render: unknown option --bogus" },
    { "RenderMissingValue", TOLVE_RENDER_EXE, { "x.tlv", "--ini" }, "tolve-render: --ini needs a value" },
    { "RenderBadNumber", TOLVE_RENDER_EXE, { "--turns", "abc", "x.tlv" }, "tolve-render: bad --turns value: abc" },
    { "RenderBadNumberAfterEquals", TOLVE_RENDER_EXE, { "--dpi=0", "x.tlv" }, "tolve-render: bad --dpi value: 0" },
    { "RenderEveryValueChecked", TOLVE_RENDER_EXE, { "--depth", "65", "--depth", "8", "x.tlv" }, "tolve-render: bad --depth value: 65" },
    { "RenderBadSize", TOLVE_RENDER_EXE, { "--size", "10x0", "x.tlv" }, "tolve-render: bad --size value: 10x0" },
    { "RenderBadTurnList", TOLVE_RENDER_EXE, { "--memory-report", "1,x", "x.tlv" }, "tolve-render: bad --memory-report value: 1,x" },
    { "RenderScaleZero", TOLVE_RENDER_EXE, { "--scale", "0", "x.tlv" }, "tolve-render: bad --scale value: 0" },
    { "RenderScaleTooLarge", TOLVE_RENDER_EXE, { "--scale=17", "x.tlv" }, "tolve-render: bad --scale value: 17" },
    { "RenderScaleNotANumber", TOLVE_RENDER_EXE, { "--scale", "2x", "x.tlv" }, "tolve-render: bad --scale value: 2x" },
    { "RenderTwoStories", TOLVE_RENDER_EXE, { "a.tlv", "b.tlv" }, "tolve-render: more than one story given" },
    { "RenderNoStory", TOLVE_RENDER_EXE, {}, "tolve-render: no story given" },
    { "ThumbnailSizeZero", TOLVE_RENDER_EXE, { "--thumbnail", "0", "s.tlv", "o.png" }, "tolve-render: bad --thumbnail value: 0" },
    { "ThumbnailSizeNegative", TOLVE_RENDER_EXE, { "--thumbnail=-5", "s.tlv", "o.png" }, "tolve-render: bad --thumbnail value: -5" },
    { "ThumbnailSizeWord", TOLVE_RENDER_EXE, { "--thumbnail", "big", "s.tlv", "o.png" }, "tolve-render: bad --thumbnail value: big" },
    { "ThumbnailSizeAsASquare", TOLVE_RENDER_EXE, { "--thumbnail", "128x128", "s.tlv", "o.png" }, "tolve-render: bad --thumbnail value: 128x128" },
    { "ThumbnailSizeTooLargeANumber", TOLVE_RENDER_EXE, { "--thumbnail", "99999999999", "s.tlv", "o.png" }, "tolve-render: bad --thumbnail value: 99999999999" },
    { "ThumbnailSizeEmpty", TOLVE_RENDER_EXE, { "--thumbnail=", "s.tlv", "o.png" }, "tolve-render: bad --thumbnail value: " },
    { "ThumbnailSizeMissing", TOLVE_RENDER_EXE, { "--thumbnail" }, "tolve-render: --thumbnail needs a value" },
    { "ThumbnailWithoutFiles", TOLVE_RENDER_EXE, { "--thumbnail", "128" }, "tolve-render: --thumbnail needs STORY and OUT.png" },
    { "ThumbnailWithoutOut", TOLVE_RENDER_EXE, { "--thumbnail", "128", "s.tlv" }, "tolve-render: --thumbnail needs STORY and OUT.png" },
    { "ThumbnailWithThreeFiles", TOLVE_RENDER_EXE, { "--thumbnail", "128", "a.tlv", "b.tlv", "o.png" }, "tolve-render: --thumbnail needs STORY and OUT.png" },
    { "ThumbnailWithOutDir", TOLVE_RENDER_EXE, { "--thumbnail", "128", "--out", "d", "s.tlv", "o.png" }, "tolve-render: --thumbnail cannot be combined with --out" },
    { "ThumbnailWithTurns", TOLVE_RENDER_EXE, { "--turns=2", "--thumbnail", "128", "s.tlv", "o.png" }, "tolve-render: --thumbnail cannot be combined with --turns" },
    { "ThumbnailWithTrace", TOLVE_RENDER_EXE, { "--thumbnail", "128", "--trace", "s.tlv", "o.png" }, "tolve-render: --thumbnail cannot be combined with --trace" },
    { "ThumbnailWithMemoryReport", TOLVE_RENDER_EXE, { "--thumbnail", "128", "--memory-report", "1", "s.tlv", "o.png" }, "tolve-render: --thumbnail cannot be combined with --memory-report" },
    { "CheckUnknownOption", TOLVE_CHECK_EXE, { "--bogus", "a.tlv" }, "tolve-check: unknown option --bogus" },
    { "CheckValueForAFlag", TOLVE_CHECK_EXE, { "--json=1", "a.tlv" }, "tolve-check: unknown option --json=1" },
    { "CheckFlagsNotCompacted", TOLVE_CHECK_EXE, { "-jh" }, "tolve-check: unknown option -jh" },
    { "CheckNoStory", TOLVE_CHECK_EXE, { "--json" }, "tolve-check: no story given" },
};

// Without the name function GoogleTest would number the cases, and a failure would not say which
// row it came from.
INSTANTIATE_TEST_SUITE_P(Tools, RefusedCommandLines, testing::ValuesIn(Refused),
    [](const testing::TestParamInfo<RefusedCommandLine>& tested) { return std::string(tested.param.name); });

// The version the project is built as, from its CMake file.
QString projectVersion()
{
    // The first group takes the digits and dots after VERSION, so "project(tolve VERSION 1.2.3"
    // gives "1.2.3". The match needs this spelling and single spaces; anything else gives an empty
    // string.
    const QRegularExpression project(QStringLiteral(R"(project\(tolve VERSION ([0-9.]+))"));
    return project.match(QString::fromUtf8(readBytes(TOLVE_SOURCE_DIR "/CMakeLists.txt"))).captured(1);
}

struct VersionedProgram final {
    const char* name;
    const char* program;
    QStringList arguments;
};

class ProgramVersions : public testing::TestWithParam<VersionedProgram> {};

TEST_P(ProgramVersions, PrintTheNameAndTheProjectVersion)
{
    const QString version = projectVersion();
    // Stops here when the CMake file did not match, since the comparison below would then expect a
    // name followed by no version.
    ASSERT_FALSE(version.isEmpty());
    const ProcessRun run = runProcess(QString::fromUtf8(GetParam().program), GetParam().arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The whole output is compared. A program whose file is called "prog", built as 1.2.3, must
    // print "prog 1.2.3" and one newline, so renaming the executable changes what is expected.
    EXPECT_EQ(QString::fromUtf8(run.out), QFileInfo(QString::fromUtf8(GetParam().program)).fileName() + u' ' + version + u'\n');
}

// Whatever else is given: the version needs no story.
const VersionedProgram Versioned[] = {
    { "Viewer", TOLVE_VIEWER_EXE, { "--version" } },
    { "Render", TOLVE_RENDER_EXE, { "--version" } },
    { "RenderWithOptions", TOLVE_RENDER_EXE, { "--trace", "--version" } },
    { "Check", TOLVE_CHECK_EXE, { "--version" } },
    { "CheckWithJson", TOLVE_CHECK_EXE, { "--json", "--version" } },
};

INSTANTIATE_TEST_SUITE_P(Tools, ProgramVersions, testing::ValuesIn(Versioned),
    [](const testing::TestParamInfo<VersionedProgram>& tested) { return std::string(tested.param.name); });

TEST(ToolCommandLines, RenderTakesAValueAfterEqualsAndAStoryAfterTheEndOfOptions)
{
    QTemporaryDir dir;
    const QString story = dir.filePath(QStringLiteral("-story.tlv"));
    ASSERT_TRUE(writeBytes(story, "a\r\n//\r\nb\r\n"));
    const ProcessRun run = runProcess(QStringLiteral(TOLVE_RENDER_EXE), { "--turns=1", "--trace", "--", story });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Counts the turn entries of the trace on standard output. Exactly one shows that the 1 after
    // the equals sign was taken as the number of turns.
    EXPECT_EQ(run.out.count("\"op\":\"turn\""), 1);
}

TEST(ToolCommandLines, RenderReportsMemoryAfterTheTurnsOfEveryList)
{
    QTemporaryDir dir;
    const QString story = dir.filePath(QStringLiteral("s.tlv"));
    ASSERT_TRUE(writeBytes(story, "a\r\n//\r\nb\r\n//\r\nc\r\n"));
    // The option is given twice with one turn each. Turns 1 and 3 must both be reported, so the
    // second list adds to the first and does not replace it, and turn 2, which neither list names,
    // must be missing.
    const ProcessRun run = runProcess(QStringLiteral(TOLVE_RENDER_EXE),
        { "--turns", "3", "--memory-report", "1", "--memory-report", "3", story });
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("tolve-render: turn 1 resident "));
    EXPECT_FALSE(run.err.contains("tolve-render: turn 2 resident "));
    EXPECT_TRUE(run.err.contains("tolve-render: turn 3 resident "));
}

} // namespace

} // namespace tolve

/*
 * Runs the story checker as a separate process and holds it to its exit codes, its messages and
 * its JSON output. Most tests write small stories, start the tool through runCheck, or through
 * runWithNativeArgument when an argument must be raw bytes, and then compare the status and the
 * two output streams. The status expected is 0 when there are notes at most, 1 for warnings, and 2
 * for an unreadable story or a bad command line. Findings are looked for on standard output,
 * complaints about paths and usage on standard error. Without TOLVE_CHECK_EXE defined there is no
 * program to start, and no test is built.
 */
#include "CheckTestFiles.h"
#include "ProcessRun.h"
#include "RawNames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace tolve {

#ifdef TOLVE_CHECK_EXE

namespace {

struct ToolRun final {
    int exitCode = -1;
    QString out;
    QString err;
};

// Both streams are decoded as UTF-8, so that paths and messages with Japanese text compare
// directly with QString values.
ToolRun runCheck(const QStringList& arguments)
{
    const ProcessRun run = runProcess(QStringLiteral(TOLVE_CHECK_EXE), arguments);
    return ToolRun { run.status, QString::fromUtf8(run.out), QString::fromUtf8(run.err) };
}

// GoogleTest builds a new fixture for each test. The folder must stay declared before the two
// stories, because their initializers write through it and members are initialized in order of
// declaration.
class CheckToolTest : public testing::Test {
protected:
    CheckTestFolder m_folder;
    QString m_clean = m_folder.write(QStringLiteral("clean.tlv"), "cls\r\nhello\r\n//\r\nbye\r\n///\r\nnotes\r\n");
    QString m_faulty = m_folder.write(QStringLiteral("faulty.tlv"), "hello\r\nPIC=a.bmp\r\n");
};

} // namespace

TEST_F(CheckToolTest, CleanStoryExitsZeroWithItsSummary)
{
    const ToolRun run = runCheck({ m_clean });
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    // The note about the hidden lines and the summary do not count as findings.
    EXPECT_TRUE(run.out.contains(m_clean + QStringLiteral(":6: note: "))) << run.out.toStdString();
    // The summary belongs to the whole file, so no line number stands between the path and the
    // level.
    EXPECT_TRUE(run.out.contains(m_clean + QStringLiteral(": note: Shift-JIS (code page 932), 2 page(s), 2 page turn(s)")))
        << run.out.toStdString();
}

TEST_F(CheckToolTest, FindingsExitOneAsFileLineLevelMessage)
{
    // The clean story alone gives 0, so one story with a warning is enough to turn the status of
    // the whole run to 1.
    const ToolRun run = runCheck({ m_clean, m_faulty });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(m_faulty + QStringLiteral(":2: warning: \"PIC=\" is printed as text")))
        << run.out.toStdString();
}

TEST_F(CheckToolTest, JsonGivesOneObjectALine)
{
    const ToolRun run = runCheck({ QStringLiteral("--json"), m_faulty });
    EXPECT_EQ(run.exitCode, 1);
    // Skipping empty parts drops the piece after a final newline, so the count below is the number
    // of objects: one finding, then the summary.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
    const QJsonObject finding = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    EXPECT_EQ(finding.value(u"file").toString(), m_faulty);
    EXPECT_EQ(finding.value(u"line").toInt(), 2);
    EXPECT_EQ(finding.value(u"level").toString(), u"warning");
    EXPECT_EQ(finding.value(u"code").toString(), u"keyword-case");
    EXPECT_FALSE(finding.value(u"message").toString().isEmpty());
    const QJsonObject summary = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_EQ(summary.value(u"code").toString(), u"summary");
    EXPECT_EQ(summary.value(u"encoding").toString(), u"cp932");
    EXPECT_EQ(summary.value(u"pages").toInt(), 1);
    EXPECT_EQ(summary.value(u"pageTurns256").toInt(), 1);
}

// What a page shows is reported as the other findings are, with its code,
// and a note alone does not make the story fail.
TEST_F(CheckToolTest, JsonCarriesThePageFindings)
{
    const QString story = m_folder.write(QStringLiteral("page.tlv"),
        "loc=70,0,1\r\nabcdefghijk\r\ncolor=FFFFFF\r\n//\r\n//\r\nend\r\n");
    const ToolRun run = runCheck({ QStringLiteral("--json"), story });
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Four findings and the closing summary. This must be an ASSERT, since the loop below indexes
    // the lines without checking.
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    const struct {
        int line;
        const char* level;
        const char* code;
    } expected[] {
        { 1, "warning", "unread-arguments" },
        { 2, "warning", "text-past-right-edge" },
        { 3, "note", "back-color-clears-page" },
        { 5, "warning", "empty-page" },
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].code);
        const QJsonObject finding = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        EXPECT_EQ(finding.value(u"file").toString(), story);
        EXPECT_EQ(finding.value(u"line").toInt(), expected[i].line);
        EXPECT_EQ(finding.value(u"level").toString(), QLatin1String(expected[i].level));
        EXPECT_EQ(finding.value(u"code").toString(), QLatin1String(expected[i].code));
        EXPECT_FALSE(finding.value(u"message").toString().isEmpty());
    }
    const QString noted = m_folder.write(QStringLiteral("noted.tlv"), "font=NoSuchFontAnywhere\r\nhello\r\n");
    const ToolRun note = runCheck({ noted });
    EXPECT_EQ(note.exitCode, 0) << note.out.toStdString();
    // The message gives the font's name in capitals, however the story spells it.
    EXPECT_TRUE(note.out.contains(noted + QStringLiteral(":1: note: font=: the font \"NOSUCHFONTANYWHERE\" is not installed")))
        << note.out.toStdString();
}

TEST_F(CheckToolTest, UnreadableStoryExitsTwoAndTheOthersAreStillChecked)
{
    // Only the path is made here and no file is written, so the tool has nothing to open.
    const QString missing = m_folder.path(QStringLiteral("missing.tlv"));
    const ToolRun run = runCheck({ m_faulty, missing });
    // The faulty story alone would give 1; a story that cannot be read outranks it.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(m_faulty + QStringLiteral(":2:")));
}

TEST_F(CheckToolTest, AFifoOrDeviceIsAStoryThatCannotBeRead)
{
    const QString fifo = m_folder.path(QStringLiteral("pipe.tlv"));
    // Were the pipe not made, its path would merely be missing and the checks below could pass
    // without testing a pipe.
    ASSERT_TRUE(makeFifoAt(fifo));
    // Opening a pipe that has no writer can block, and /dev/zero never ends. The clean story comes
    // last, so its summary shows that the tool got past both.
    const ToolRun run = runCheck({ fifo, QStringLiteral("/dev/zero"), m_clean });
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(fifo)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"/dev/zero")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(m_clean + QStringLiteral(": note: Shift-JIS")));
}

// A story unpacked from a Windows archive keeps its code page 932 name: it
// is checked whether the command line gives that name's bytes (as a shell
// completes it) or its text, and is shown by its text.
TEST_F(CheckToolTest, AStoryNamedInCodePage932BytesIsChecked)
{
    // Never used by name: it works by its lifetime, ending with the test body and so before the
    // fixture's folder is destroyed.
    const RawNamesRemover remover(QFile::encodeName(m_folder.path(QString())));
    const QByteArray raw = rawPath(m_folder.path(QString()), QStringLiteral("絵本.tlv"));
    ASSERT_TRUE(writeRawFile(raw, "cls\r\nhello\r\n"));
    const QString shown = m_folder.path(QStringLiteral("絵本.tlv"));
    // A QString cannot be relied on to carry these bytes unchanged, so the name does not go
    // through runCheck.
    const ProcessRun bytes = runWithNativeArgument(QStringLiteral(TOLVE_CHECK_EXE), {}, raw);
    EXPECT_EQ(bytes.status, 0) << bytes.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(bytes.out).contains(shown + QStringLiteral(": note: Shift-JIS"))) << bytes.out.toStdString();

    // The test wrote no file under the UTF-8 spelling, so this run succeeds only if the tool finds
    // the code page 932 name from the text.
    const ToolRun text = runCheck({ shown });
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(shown + QStringLiteral(": note: Shift-JIS"))) << text.out.toStdString();
}

// Qt's file dialog and most Linux programs cannot show such a name, so the
// note tells how the whole folder tree is renamed to UTF-8.
TEST_F(CheckToolTest, AFileFoundOnlyByItsCodePage932NameNamesTheRenamingCommand)
{
    const RawNamesRemover remover(QFile::encodeName(m_folder.path(QString())));
    ASSERT_TRUE(writeRawFile(rawPath(m_folder.path(QString()), QStringLiteral("絵.txt")), "text\r\n"));
    const QString story = m_folder.write(QStringLiteral("story.tlv"), "doc=" + cp932Name(QStringLiteral("絵.txt")) + "\r\n");
    const ToolRun run = runCheck({ story });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString note = story + QStringLiteral(":1: note: ");
    const qsizetype at = run.out.indexOf(note);
    // indexOf gives -1 when the note is absent, and sliced must not be called with that.
    ASSERT_GE(at, 0) << run.out.toStdString();
    // Cut at the first newline, so that both checks below hold for this one note and not for later
    // output.
    const QString line = run.out.sliced(at).section(u'\n', 0, 0);
    EXPECT_TRUE(line.contains(u"convmv -r -f cp932 -t utf-8 --notest DIR")) << line.toStdString();
    EXPECT_TRUE(line.contains(u"convmv package")) << line.toStdString();
}

TEST(CheckToolUsage, BadCommandLinesExitTwoWithTheUsage)
{
    // No arguments at all, then an option the tool does not know.
    for (const QStringList& arguments : { QStringList {}, QStringList { QStringLiteral("--bogus"), QStringLiteral("a.tlv") } }) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ToolRun run = runCheck(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Status 2 also stands for an unreadable story; the usage text tells the two cases apart.
        EXPECT_TRUE(run.err.contains(u"usage: tolve-check")) << run.err.toStdString();
    }
    // Usage that was asked for is a success and goes to standard output.
    const ToolRun help = runCheck({ QStringLiteral("--help") });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u"usage: tolve-check"));
}

#endif

} // namespace tolve

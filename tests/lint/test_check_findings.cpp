/*
 * Writes small stories into a test folder, runs checkStory on them and compares what comes back:
 * the findings by code, line and level, and the summary. The fixture first puts in place the
 * pictures and documents that the stories name, so that a file finding comes from the story's
 * wording and not from the set-up. Its check() then joins each test to checkStory, gathering
 * findings through the callback in the order they are reported. Tables hold the cases that differ
 * just in their data, while longer stories and special conditions have tests of their own. The
 * last tests leave the fixture aside: one checks the demo story in the source tree, the other the
 * number helpers.
 */
#include "CheckTestFiles.h"
#include "FindingsText.h"
#include "FileBytes.h"
#include "RawNames.h"

#include "base/LineReader.h"
#include "base/Numbers.h"
#include "lint/StoryCheck.h"

#include <QStringEncoder>
#include <gtest/gtest.h>
#include <vector>

namespace tolve {

namespace {

class StoryCheckTest : public testing::Test {
protected:
    // These files are what the table rows and the longer stories refer to, so renaming or dropping
    // one changes which finding a row gives. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override
    {
        m_folder.writePicture(QStringLiteral("p.bmp"));
        // The two names differ only in case, and "pic=amb.bmp" equals neither, so both match once
        // case is ignored. This needs a file system that keeps them as two files.
        m_folder.writePicture(QStringLiteral("Amb.bmp"));
        m_folder.writePicture(QStringLiteral("AMB.bmp"));
        m_folder.writePicture(QStringLiteral("onlyhere/p.bmp"));
        // Exists but holds text, so "pic=notes.txt" gets past the search for the file and gives
        // not-a-picture instead of file-not-found.
        m_folder.write(QStringLiteral("notes.txt"), "not a picture\r\n");
        m_folder.write(QStringLiteral("readme.txt"), "a document\r\n");
        // Names as a Windows archive leaves them: code page 932 bytes.
        const QByteArray picture = readBytes(m_folder.path(QStringLiteral("p.bmp")));
        // The bytes of this name are 8A 47, and 47 is the letter G, which is why the table spells
        // it "\x8a" "G.bmp". The guide's five half-width characters take one byte each.
        ASSERT_TRUE(writeRawFile(rawPath(m_folder.path(QString()), QStringLiteral("絵.bmp")), picture));
        ASSERT_TRUE(writeRawFile(rawPath(m_folder.path(QString()), QStringLiteral("ｶﾞｲﾄﾞ.txt")), "a guide\r\n"));
    }

    // Runs one story and returns its findings in the order reported. The summary is copied out
    // when the caller passes a place for it and the check succeeded; otherwise the caller's value
    // stays as it was.
    std::vector<Finding> check(const QByteArray& story, StorySummary* summary = nullptr)
    {
        // A fresh name each time: the encoding decision is cached by path.
        const QString path = m_folder.write(QStringLiteral("story-%1.tlv").arg(++m_stories), story);
        std::vector<Finding> findings;
        const std::optional<StorySummary> result
            = checkStory(path, [&findings](const Finding& finding) { findings.push_back(finding); });
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(result.has_value());
        if (summary && result)
            *summary = *result;
        return findings;
    }

    CheckTestFolder m_folder;
    // Initialised from m_folder, so it must be declared after it. Members are destroyed in reverse
    // order, so the remover goes while m_folder still exists.
    RawNamesRemover m_remover { QFile::encodeName(m_folder.path(QString())) };
    int m_stories = 0;
};

// One story and the single finding it must give. Lines count from 1, and rows that leave out the
// level expect a warning.
struct FindingCase final {
    const char* story;
    qint64 line;
    const char* code;
    FindingLevel level = FindingLevel::Warning;
};

const FindingCase FindingCases[] {
    { "PIC=p.bmp", 1, "keyword-case" },
    { "text\nCls", 2, "keyword-case" },
    { "TXT=shown with its keyword", 1, "keyword-case" },
    { "  pic=p.bmp", 1, "keyword-after-blanks" },
    { "\tcls", 1, "keyword-after-blanks" },
    { " //", 1, "keyword-after-blanks" },
    { "\xE3\x80\x80loc=1,1", 1, "keyword-after-blanks" },
    { " ; not a comment", 1, "keyword-after-blanks" },
    { "pic =p.bmp", 1, "blank-before-equals" },
    { "LOC = 1,2", 1, "blank-before-equals" },
    { "cls ", 1, "keyword-extra-characters" },
    { "cls;", 1, "keyword-extra-characters" },
    { "// next page", 1, "keyword-extra-characters" },
    { "///x", 1, "keyword-extra-characters" },
    { "pict=p.bmp", 1, "keyword-misspelt" },
    { "colour=FFFFFF", 1, "keyword-misspelt" },
    { "bakpic=p.bmp", 1, "keyword-misspelt" },
    { "pic=", 1, "file-not-given", FindingLevel::Error },
    { "doc=,1,1", 1, "file-not-given", FindingLevel::Error },
    { "pic=none.bmp", 1, "file-not-found", FindingLevel::Error },
    { "doc=none.txt", 1, "file-not-found", FindingLevel::Error },
    { "backpic=nowhere\\p.bmp", 1, "file-not-found", FindingLevel::Error },
    { "pic=notes.txt", 1, "not-a-picture", FindingLevel::Error },
    { "pic=amb.bmp", 1, "file-ambiguous" },
    { "vpic=onlyhere\\p.bmp", 1, "file-only-under-story-folder" },
    { "pic=\x8a" "G.bmp", 1, "file-name-code-page-932", FindingLevel::Note },
    { "doc=\xb6\xde\xb2\xc4\xde.txt", 1, "file-name-code-page-932", FindingLevel::Note },
    { "frame=wide,480", 1, "reads-as-zero" },
    { "loc=X5,1", 1, "reads-as-zero" },
    { "loc=1,T3", 1, "reads-as-zero" },
    { "loc=MIDDLE,1", 1, "reads-as-zero" },
    { "loc=R-x,1", 1, "reads-as-zero" },
    { "pic=p.bmp,1,L", 1, "reads-as-zero" },
    { "pic=p.bmp,L,T,50,a,0,1,1", 1, "reads-as-zero" },
    { "color=&HFF", 1, "reads-as-zero" },
    { "font=,big", 1, "reads-as-zero" },
    { "pic=p.bmp,1,1,half", 1, "reads-as-zero" },
    { "color=1000000", 1, "color-above-ffffff" },
    { "color=,,,FFFFFFFF", 1, "color-above-ffffff" },
    { "pic=p.bmp,0,0,0", 1, "scale-not-positive" },
    { "backpic=p.bmp,-5", 1, "scale-not-positive" },
    // Blank ninth and tenth pieces: only the eleventh is past the tenth.
    { "pic=p.bmp,1,2,3,4,5,6,7,,,10", 1, "too-many-arguments" },
    { "loc=1,2;", 1, "command-ends-with-semicolon" },
    { "a\r\n///\r\nnever\r\nshown", 3, "after-end-mark", FindingLevel::Note },
    { "a\n//", 2, "empty-last-page" },
    { "a\r\n//\r\n", 2, "empty-last-page" },
};

} // namespace

TEST_F(StoryCheckTest, EachKindOfFindingIsReportedOnItsLine)
{
    for (const FindingCase& testCase : FindingCases) {
        SCOPED_TRACE(testCase.story);
        // The lambda returns void, so a failed ASSERT leaves just this case and the loop goes on
        // to the next.
        [&] {
            const std::vector<Finding> findings = check(testCase.story);
            // Also guards the reads of findings[0] below.
            ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
            EXPECT_EQ(findings[0].code.toStdString(), testCase.code);
            EXPECT_EQ(findings[0].line, testCase.line);
            EXPECT_EQ(findings[0].level, testCase.level);
            EXPECT_FALSE(findings[0].message.isEmpty());
        }();
    }
}

// The counterpart of the table: one story full of forms that come close to a finding. P.BMP and
// README.TXT each match a single file once case is ignored, unlike amb.bmp. "hello=world", "x=1"
// and "clsx" are not taken for misspelt keywords, and a full-width blank is accepted before prose
// though not before a command.
TEST_F(StoryCheckTest, WhatTheViewerShowsAsMeantIsClean)
{
    // Known only at run time, so it is joined to the story below, in UTF-8 like the rest of the
    // story's text.
    const QString absolutePicture = m_folder.path(QStringLiteral("p.bmp"));
    const QByteArray story = QByteArray("frame=640,480,1\r\n"
                                        "hicolor=1\r\n"
                                        "deffont=\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF,16\r\n"
                                        "color=ffffff,0000FF,FFFFFF,000000\r\n"
                                        "cls\r\n"
                                        "pic=p.bmp,C,C,50\r\n"
                                        "pic=P.BMP,R-2,B-1\r\n"
                                        "pic=p.bmp,L5,Tx,100,0,0,2,2\r\n"
                                        "vpic=p.bmp,100,50\r\n"
                                        "backpic=p.bmp\r\n"
                                        "pic=p.bmp,,5,,\r\n"
                                        "doc=README.TXT,4,3\r\n"
                                        "loc=C-10,C\r\n"
                                        "loc=R,B\r\n"
                                        "loc=CENTER,BOTTOM\r\n"
                                        "loc=LEFT,T\r\n"
                                        "pic=p.bmp,RIGHT,CENTER\r\n"
                                        "vloc=&h10,-3.5\r\n"
                                        "font=,12\r\n"
                                        "space=2,4\r\n"
                                        "txt=PIC= printed on purpose;\r\n"
                                        "; a comment\r\n"
                                        "\r\n"
                                        "text with = inside\r\n"
                                        "hello=world\r\n"
                                        "x=1\r\n"
                                        "classic novel\r\n"
                                        "clsx\r\n"
                                        "text that continues;\r\n"
                                        "\xE3\x80\x80indented prose\r\n"
                                        "//\r\n"
                                        "pic=")
        + absolutePicture.toUtf8() + "\r\nend\r\n";
    const std::vector<Finding> findings = check(story);
    EXPECT_TRUE(findings.empty()) << findingsText(findings);
}

TEST_F(StoryCheckTest, LinesAfterTheEndMarkAreNotChecked)
{
    // Unchecked are a keyword in capitals, a picture that does not exist and a "pic=" without a
    // file. They make the 3 lines of the message; the line end after the last "//" does not add a
    // fourth.
    const std::vector<Finding> findings = check("shown\n///\nPIC=nothing.bmp\npic=\n//\n");
    ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
    EXPECT_EQ(findings[0].code, u"after-end-mark");
    EXPECT_TRUE(findings[0].message.contains(u"3 line(s)"));
}

TEST_F(StoryCheckTest, OneLineCanHaveSeveralFindings)
{
    // Four faults in one command: the closing semicolon, a file that does not exist, X as a place,
    // and a scale of 0, which is still recognised with the semicolon behind it. The codes are
    // compared in the order reported.
    const std::vector<Finding> findings = check("pic=none.bmp,X,0,0;");
    std::vector<std::string> codes;
    for (const Finding& finding : findings)
        codes.push_back(finding.code.toStdString());
    EXPECT_EQ(codes,
        (std::vector<std::string> { "command-ends-with-semicolon", "file-not-found", "reads-as-zero",
            "scale-not-positive" }))
        << findingsText(findings);
}

TEST_F(StoryCheckTest, ProseAfterAKeywordIsToldToUseTxt)
{
    // The first argument is Japanese words followed by 4. It does not begin with a number, so the
    // command would place text at zero and the sentence itself would not be shown.
    const std::vector<Finding> findings = check("loc= \xE3\x81\xAF\xE4\xBD\x8D\xE7\xBD\xAE\xEF\xBC\x88 4,4\r\n");
    ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
    EXPECT_EQ(findings[0].code, u"reads-as-zero");
    EXPECT_TRUE(findings[0].message.contains(u"\"txt=\"")) << findings[0].message.toStdString();
}

namespace {

struct SummaryCase final {
    const char* story;
    qint64 pages;
    qint64 pageTurns256;
};

// The turns fit one for each picture on a page, and one for a page without pictures: the fifth row
// has two empty pages and one with three pictures, 1 + 1 + 3 = 5. An empty story is still one
// page, a "//" at the very end opens another, and nothing after "///" counts.
const SummaryCase SummaryCases[] {
    { "", 1, 1 },
    { "only text", 1, 1 },
    { "a\r\n//\r\nb", 2, 2 },
    { "pic=p.bmp\r\nvpic=p.bmp\r\n//\r\ntext\r\n", 2, 3 },
    { "//\r\n//\r\npic=p.bmp\r\npic=p.bmp\r\npic=p.bmp", 3, 5 },
    { "a\r\n///\r\n//\r\nb\r\n//\r\n", 1, 1 },
    { "pic=none.bmp\r\n//", 2, 2 },
};

} // namespace

TEST_F(StoryCheckTest, SummaryCountsPagesAndTurnsIn256Colors)
{
    for (const SummaryCase& testCase : SummaryCases) {
        SCOPED_TRACE(testCase.story);
        StorySummary summary;
        check(testCase.story, &summary);
        EXPECT_EQ(summary.pages, testCase.pages);
        EXPECT_EQ(summary.pageTurns256, testCase.pageTurns256);
    }
}

// A line longer than a line may span ends a page where the viewer ends it,
// and the next page goes on inside the line, which is still one line of
// the file.
TEST_F(StoryCheckTest, ALineLongerThanItsSpanEndsAPageAsInTheViewer)
{
    StorySummary summary;
    // Five lines of the file: the run of a, "//", "CLS", "///" and the run of b. The first is 10
    // characters over the span, so page 1 ends inside it and page 2 holds the rest; the "//" opens
    // page 3. The last line is over the span too, yet counts as one line.
    const QByteArray story = QByteArray(LineReader::MaxLineSpan + 10, 'a') + "\r\n//\r\nCLS\r\n///\r\n"
        + QByteArray(LineReader::MaxLineSpan + 1, 'b');
    const std::vector<Finding> findings = check(story, &summary);
    EXPECT_EQ(summary.pages, 3);
    EXPECT_EQ(summary.lines, 5);
    QList<qint64> lines;
    for (const Finding& finding : findings)
        lines << finding.line;
    // The text runs past the page's edge; "CLS" and the line after the end
    // mark are found on their lines of the file.
    EXPECT_EQ(lines, (QList<qint64> { 1, 3, 5 }));
}

TEST_F(StoryCheckTest, SummaryNamesTheDetectedEncoding)
{
    // The same text is encoded in both ways, so the bytes alone decide which encoding is detected.
    const QString japanese = QStringLiteral("\u65E5\u672C\u8A9E\u306E\u7269\u8A9E");
    QStringEncoder toCp932("windows-31j");
    const QByteArray cp932 = toCp932.encode(japanese);

    StorySummary summary;
    check(japanese.toUtf8(), &summary);
    EXPECT_EQ(summary.encoding, TextEncoding::Utf8);
    // Reuses the summary: had this check given no result, the UTF-8 value would remain and the
    // next expectation would fail.
    check(cp932, &summary);
    EXPECT_EQ(summary.encoding, TextEncoding::Cp932);
    EXPECT_EQ(encodingName(summary.encoding), u"Shift-JIS (code page 932)");
}

TEST_F(StoryCheckTest, Cp932StoryIsReadAsTheViewerReadsIt)
{
    // "PIC=" after a Shift-JIS line: the line numbers follow the viewer's
    // line ends, CR alone included.
    QStringEncoder toCp932("windows-31j");
    const QByteArray story = toCp932.encode(QStringLiteral("\u6587\u7AE0\r\u6587\u7AE0\r\nPIC=p.bmp\r\n"));
    const std::vector<Finding> findings = check(story);
    ASSERT_EQ(findings.size(), 1u) << findingsText(findings);
    EXPECT_EQ(findings[0].line, 3);
}

TEST_F(StoryCheckTest, StoryThatCannotBeReadGivesNothing)
{
    // Calls checkStory directly, since check() expects a result. The second path is a folder,
    // which exists because SetUp wrote a picture into it. Failure shows in the empty result alone,
    // without a finding.
    int reported = 0;
    const auto count = [&reported](const Finding&) { ++reported; };
    EXPECT_FALSE(checkStory(m_folder.path(QStringLiteral("missing.tlv")), count).has_value());
    EXPECT_FALSE(checkStory(m_folder.path(QStringLiteral("onlyhere")), count).has_value());
    EXPECT_EQ(reported, 0);
}

// The demo story shows what it means to: every command line is one, every
// page holds its text and pictures, and the only note is about the line it
// hides on purpose after its end mark.
TEST(StoryCheckDemo, DemoStoryChecksClean)
{
    std::vector<Finding> findings;
    const std::optional<StorySummary> summary = checkStory(QStringLiteral(TOLVE_SOURCE_DIR "/examples/demo/tolve.tlv"),
        [&findings](const Finding& finding) {
            // Both the level and the code must match for a finding to be let through, so a warning
            // with this code would still fail the test.
            if (finding.level != FindingLevel::Note || finding.code != u"after-end-mark")
                findings.push_back(finding);
        });
    ASSERT_TRUE(summary.has_value());
    // Adds one failure for each finding, so a single run lists them all.
    for (const Finding& finding : findings)
        ADD_FAILURE() << finding.line << ": " << finding.message.toStdString();
    EXPECT_EQ(summary->encoding, TextEncoding::Cp932);
}

// A text that does not begin with a number must read as 0, but the reverse does not hold: "0" is a
// number and reads as 0 as well. That is why the value is compared for the false rows alone.
// Blanks are accepted after a sign and after "&H", and the full-width digit one in the last row is
// no number.
TEST(StoryCheckNumbers, BeginsWithNumberAgreesWithReadNumber)
{
    const struct {
        const char* text;
        bool number;
    } cases[] {
        { "12px", true }, { "-3", true }, { "+ 4", true }, { ".5", true }, { "&h1F", true }, { "&H 1f", true },
        { "0", true }, { "", false }, { "-", false }, { ".", false }, { "&hZ", false }, { "&x1", false },
        { "abc", false }, { "\xEF\xBC\x91", false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const QString text = QString::fromUtf8(testCase.text);
        EXPECT_EQ(beginsWithNumber(text), testCase.number);
        if (!testCase.number) {
            EXPECT_EQ(readNumber(text), 0);
        }
    }
}

} // namespace tolve

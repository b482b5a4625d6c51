// A story may name any file its reader can read; the checker notes each file
// it reaches outside its own folder, so a reader can look before opening a
// story from elsewhere.
#include "CheckTestFiles.h"

#include "lint/StoryCheck.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

namespace tolve {

namespace {

struct ReachCase final {
    const char* name;
    // The reference; "{outside}" and "{inside}" stand for absolute paths of
    // the test folder and of the story folder.
    const char* reference;
    bool outside;
};

const ReachCase ReachCases[] {
    { "UpAndOut", "doc=..\\OUTSIDE.TXT", true },
    { "UpAndBackIn", "doc=..\\STORY\\SUB\\INSIDE.TXT", false },
    { "AbsoluteOutside", "pic={outside}/OUT.BMP", true },
    { "AbsoluteInside", "pic={inside}/P.BMP", false },
    { "ProcessEnvironment", "doc=/proc/self/environ", true },
    { "LinkInTheFolderToOutside", "doc=LINK.TXT", true },
    { "InTheFolder", "backpic=P.BMP", false },
    { "FoundOnlyUnderTheFolder", "doc=SUB\\INSIDE.TXT", false },
    { "Missing", "doc=..\\NONE.TXT", false },
};

class CheckReach : public testing::TestWithParam<ReachCase> {
protected:
    void SetUp() override
    {
        m_folder.writePicture(QStringLiteral("out.bmp"));
        m_folder.write(QStringLiteral("outside.txt"), "elsewhere\r\n");
        m_folder.writePicture(QStringLiteral("story/p.bmp"));
        m_folder.write(QStringLiteral("story/sub/inside.txt"), "here\r\n");
        QFile::link(m_folder.path(QStringLiteral("outside.txt")), m_folder.path(QStringLiteral("story/link.txt")));
    }

    std::vector<Finding> check(QString reference) const
    {
        reference.replace(QStringLiteral("{outside}"), m_folder.path(QString()));
        reference.replace(QStringLiteral("{inside}"), m_folder.path(QStringLiteral("story")));
        const QString story = m_folder.write(QStringLiteral("story/story.tlv"), reference.toUtf8() + "\r\n");
        std::vector<Finding> findings;
        EXPECT_TRUE(checkStory(story, [&findings](const Finding& finding) { findings.push_back(finding); }));
        return findings;
    }

    CheckTestFolder m_folder;
};

} // namespace

TEST_P(CheckReach, NotesEachFileReachedOutsideTheStoryFolder)
{
    const std::vector<Finding> findings = check(QString::fromUtf8(GetParam().reference));
    std::vector<Finding> notes;
    for (const Finding& finding : findings) {
        if (finding.code == u"outside-story-folder")
            notes.push_back(finding);
    }
    ASSERT_EQ(notes.size(), GetParam().outside ? 1u : 0u);
    if (notes.empty())
        return;
    EXPECT_EQ(notes[0].level, FindingLevel::Note);
    EXPECT_EQ(notes[0].line, 1);
}

INSTANTIATE_TEST_SUITE_P(Check, CheckReach, testing::ValuesIn(ReachCases),
    [](const testing::TestParamInfo<ReachCase>& param) { return std::string(param.param.name); });

// The note names where the file really is, a link followed, so the reader
// sees what the story would show.
TEST(CheckReachNote, NamesTheFileWhereItReallyLies)
{
    CheckTestFolder folder;
    const QString target = QFileInfo(folder.write(QStringLiteral("elsewhere/secret.txt"), "x\r\n")).canonicalFilePath();
    const QString story = folder.write(QStringLiteral("story/story.tlv"), "text\r\ndoc=LINK.TXT\r\ndoc=LINK.TXT,1,1\r\n");
    ASSERT_TRUE(QFile::link(target, folder.path(QStringLiteral("story/LINK.TXT"))));
    std::vector<Finding> findings;
    checkStory(story, [&findings](const Finding& finding) { findings.push_back(finding); });
    ASSERT_EQ(findings.size(), 2u);
    for (const Finding& finding : findings)
        EXPECT_TRUE(finding.message.contains(target)) << finding.message.toStdString();
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[1].line, 3);
}

} // namespace tolve

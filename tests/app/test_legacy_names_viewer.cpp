// The viewer window turning the pages of stories named as a Windows archive
// leaves them, and of stories that became something no story can be.
#include "RawNames.h"
#include "ViewerHarness.h"

#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

const QByteArray TwoPages = "first page\r\n//\r\nsecond page\r\n";
constexpr qint64 Second = 17;

class LegacyStoryInViewer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings.fontSize = 16;
    }

    // Shows the window on the story at path; the show draws its first page.
    void show(const QString& path)
    {
        m_storyPath = path;
        m_window = std::make_unique<ViewerWindow>(m_settings, m_storyPath, m_files);
        m_window->moveTo({ 0, 0, 320 * 15.0, 200 * 15.0 });
        m_window->show();
    }

    QTemporaryDir m_dir;
    const RawNamesRemover m_remover { QFile::encodeName(m_dir.path()) };
    Settings m_settings;
    QString m_storyPath;
    ProgramFiles m_files;
    std::unique_ptr<ViewerWindow> m_window;
};

} // namespace

// A story list or the open dialog hands over the story's name as text.
TEST_F(LegacyStoryInViewer, AStoryNamedInCodePage932BytesTurnsItsPages)
{
    ASSERT_TRUE(writeRawFile(rawPath(m_dir.path(), QStringLiteral("絵本.tlv")), TwoPages));
    show(m_dir.filePath(QStringLiteral("絵本.tlv")));
    EXPECT_EQ(m_window->session().pagePosition(), Second);
    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Space);
    EXPECT_EQ(m_window->session().previousPagePosition(), Second);
    EXPECT_EQ(m_window->session().pagePosition(), 1);
}

TEST_F(LegacyStoryInViewer, AStoryThatBecameAFifoIsReportedMissingAtTheNextTurn)
{
    const QString path = m_dir.filePath(QStringLiteral("story.tlv"));
    ASSERT_TRUE(writeBytes(path, TwoPages));
    show(path);
    ASSERT_EQ(m_window->session().pagePosition(), Second);
    ASSERT_TRUE(QFile::remove(path) && makeFifoAt(path));
    const ModalCloser closer;
    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Space);
    EXPECT_EQ(closer.messages(), QStringList { QStringLiteral("TOLVE ファイルが見つかりません") });
    EXPECT_EQ(m_window->session().pagePosition(), Second);
}

} // namespace tolve

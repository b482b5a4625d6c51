#include "FileBytes.h"
#include "ViewerHarness.h"
#include "app/ProgramFiles.h"
#include "app/ViewerStartup.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"
#include "base/Settings.h"
#include "storylist/StoryListFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

// Sets an environment variable while it lives.
class ScopedVariable final {
public:
    ScopedVariable(const char* name, const QString& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Every file under folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readBytes(path));
    }
    return files;
}

// The project installed into a prefix of its own, as `cmake --install` does
// it for any prefix, run by a user who may write into the program folder
// (the owner of the prefix, or root after installing the package).
class InstalledLayout : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_prefix = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/prefix");
        QProcess install;
        install.start(QStringLiteral(TOLVE_CMAKE_COMMAND),
            { QStringLiteral("--install"), QStringLiteral(TOLVE_BINARY_DIR), QStringLiteral("--prefix"), m_prefix });
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
        m_programs = m_prefix + QStringLiteral("/lib/tolve/");
        m_config = m_dir.filePath(QStringLiteral("config"));
        ASSERT_TRUE(QFileInfo(m_programs + QStringLiteral("tolve")).isExecutable());
        ASSERT_TRUE(QFileInfo(m_programs).isWritable());
    }

    QTemporaryDir m_dir;
    QString m_prefix;
    QString m_programs;
    QString m_config;
};

TEST_F(InstalledLayout, KeepsSettingsAndListInTheConfigurationFolderOfWhoeverRunsIt)
{
    const ProgramFiles files = locateProgramFiles(m_programs + QStringLiteral("tolve"), m_config);
    EXPECT_EQ(files.folder, m_programs);
    EXPECT_EQ(files.iniPath, m_config + QStringLiteral("/tolve.ini"));
    EXPECT_EQ(files.listPath, m_config + QStringLiteral("/tolve.lst"));
    EXPECT_EQ(files.startFolder, m_prefix + QStringLiteral("/share/tolve/"));
}

// Started without a story, the installed viewer shows the demo from the data
// folder; settings and a list that an earlier version left beside the
// program are not read, and saving both writes nothing into the installed
// tree.
TEST_F(InstalledLayout, ShowsTheDemoAndWritesNothingBesideTheProgram)
{
    ASSERT_TRUE(writeBytes(m_programs + QStringLiteral("tolve.ini"), "[TOLVE]\r\nFRAMEX=123\r\nTOLVEFILE=select\r\n"));
    ASSERT_TRUE(writeBytes(m_programs + QStringLiteral("tolve.lst"), "/old/story.tlv old\r\n"));
    const QMap<QString, QByteArray> installed = filesUnder(m_prefix);

    const ScopedVariable home("HOME", m_dir.filePath(QStringLiteral("home")));
    const ScopedVariable configHome("XDG_CONFIG_HOME", m_config);
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("tolve"));
    std::unique_ptr<ViewerWindow> window;
    QStringList messages;
    {
        const ModalCloser closer;
        window = startViewer({}, m_programs + QStringLiteral("tolve")).window;
        messages = closer.messages();
    }
    QCoreApplication::setApplicationName(application);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->session().storyPath(), m_prefix + QStringLiteral("/share/tolve/tolve.tlv"));
    EXPECT_NE(window->session().settings().frame.width(), 123);
    EXPECT_EQ(loadStoryList(window->programFiles().listPath).list.count(), 0);

    // What confirming the options dialog and closing the list editor write.
    StoryList list;
    list.append({ QStringLiteral("demo"), window->session().storyPath() });
    EXPECT_TRUE(static_cast<bool>(saveSettings(window->session().settings(), window->programFiles().iniPath)));
    EXPECT_TRUE(static_cast<bool>(saveStoryList(window->programFiles().listPath, list)));
    window.reset();

    EXPECT_EQ(filesUnder(m_prefix), installed);
    EXPECT_TRUE(readBytes(m_config + QStringLiteral("/tolve/tolve.ini")).contains("TOLVEFILE=tolve.tlv"));
    EXPECT_EQ(loadStoryList(m_config + QStringLiteral("/tolve/tolve.lst")).list.count(), 1);
}

} // namespace

} // namespace tolve

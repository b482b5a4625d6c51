#include "ProcessRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolve {

namespace {

const QString DemoStory = QStringLiteral(TOLVE_SOURCE_DIR "/examples/demo/tolve.tlv");

// A terminal without a session's runtime folder, as under su or cron.
QProcessEnvironment withoutRuntimeFolder()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

ProcessRun runWithoutRuntimeFolder(const QString& program, const QStringList& arguments, int runMilliseconds = -1)
{
    QProcess process;
    process.setProcessEnvironment(withoutRuntimeFolder());
    process.start(program, arguments);
    if (runMilliseconds < 0) {
        process.waitForFinished(120000);
    } else {
        // A viewer runs until it is closed: give it time to show its page.
        process.waitForFinished(runMilliseconds);
        process.terminate();
        process.waitForFinished(10000);
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return { status, process.readAllStandardOutput(), process.readAllStandardError() };
}

} // namespace

// Nothing a reader did not cause reaches standard error: not Qt's warnings
// about a missing runtime folder, nor, for a thumbnail, about the one it is
// kept from making.
TEST(QuietOutput, NoProgramWarnsAboutTheRuntimeFolder)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pages = out.filePath(QStringLiteral("pages"));
    const QString thumbnails = out.filePath(QStringLiteral("thumbnails"));
    ASSERT_TRUE(QDir().mkpath(thumbnails));
    struct Case final {
        const char* what;
        QString program;
        QStringList arguments;
        // What the program was asked to say there, if anything.
        QByteArray said = {};
    };
    const Case cases[] = {
        { "tolve-render --help", QStringLiteral(TOLVE_RENDER_EXE), { QStringLiteral("--help") } },
        // --out names the files it wrote.
        { "tolve-render --out", QStringLiteral(TOLVE_RENDER_EXE), { QStringLiteral("--out"), pages, DemoStory },
            "tolve-render: wrote " + pages.toUtf8() + "/turn-0001.png to " + pages.toUtf8() + "/turn-0009.png (9 files)\n" },
        { "tolve-render --thumbnail", QStringLiteral(TOLVE_RENDER_EXE),
            { QStringLiteral("--thumbnail"), QStringLiteral("128"), DemoStory, thumbnails + QStringLiteral("/demo.png") } },
        { "tolve-check", QStringLiteral(TOLVE_CHECK_EXE), { DemoStory } },
        { "tolve --help", QStringLiteral(TOLVE_VIEWER_EXE), { QStringLiteral("--help") } },
    };
    for (const Case& c : cases) {
        const ProcessRun run = runWithoutRuntimeFolder(c.program, c.arguments);
        EXPECT_GE(run.status, 0) << c.what;
        EXPECT_EQ(run.err.toStdString(), c.said.toStdString()) << c.what;
    }
    EXPECT_EQ(QDir(thumbnails).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("demo.png") })
        << "a thumbnail makes nothing but its file";
}

TEST(QuietOutput, TheViewerShowingTheDemoPrintsNothing)
{
    const ProcessRun run = runWithoutRuntimeFolder(QStringLiteral(TOLVE_VIEWER_EXE), { DemoStory }, 3000);
    EXPECT_EQ(run.err.toStdString(), "");
}

} // namespace tolve

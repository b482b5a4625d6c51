// Reaching a page far into a story, as --page and --watch do, against
// drawing every turn up to it; and a save of a 1 MB story on screen in a
// followed viewer, against the 200 ms an author may wait for it.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "app/ViewerWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

namespace tolve {

namespace {

constexpr int SeekTurns = 2000;

// Pages of text as a novel has them: each cleared, a few lines long.
QByteArray textPages(int pages, int linesPerPage, int lineLength, const QString& mark = {})
{
    const QStringList lines = japaneseLines(linesPerPage * 4, lineLength);
    QStringList story;
    for (int page = 0; page < pages; ++page) {
        story.append(QStringLiteral("cls"));
        for (int line = 0; line < linesPerPage; ++line)
            story.append(lines[(page + line) % lines.size()]);
        if (page + 1 < pages)
            story.append(QStringLiteral("//"));
    }
    story.append(mark);
    return storyBytes(story);
}

// Ten lines of forty characters a page, a third of what a 640 x 480 page
// holds. On pages of a few short lines the reading that no seek can skip
// weighs more against the little drawing, and the ratio rises (about 0.15
// at three lines of twenty).
WarmStory& seekStory()
{
    static WarmStory story(textPages(SeekTurns, 10, 40));
    return story;
}

void pageSeekTolve(benchmark::State& state)
{
    HeadlessViewer& viewer = seekStory().bench.viewer;
    for (auto _ : state)
        benchmark::DoNotOptimize(viewer.reachTurn(SeekTurns));
}

void pageSeekBaseline(benchmark::State& state)
{
    HeadlessViewer& viewer = seekStory().bench.viewer;
    for (auto _ : state) {
        viewer.startAgain();
        for (int turn = 0; turn < SeekTurns; ++turn)
            viewer.turn();
    }
}

// About 1 MB of pages; the viewer shows the last one, so every turn before
// it runs again at each save.
struct FollowedStory final {
    FollowedStory()
    {
        path = bench.write(QStringLiteral("big.tlv"), versions[0]);
        bench.ageFiles();
        const Settings settings = settingsWithoutFile(640, 480);
        window = std::make_unique<ViewerWindow>(settings, path);
        window->tellPagesTo([this](const QString&) { ++shown; });
        window->openAtTurn(Pages);
        window->followStory();
        window->moveTo({ 0, 0, 640 * window->screenOf().twipsPerPixelX(), 480 * window->screenOf().twipsPerPixelY() });
        window->show();
        waitForPage(1);
    }

    void waitForPage(int count) const
    {
        while (shown < count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // The paint the page asked for.
        QCoreApplication::processEvents();
    }

    static constexpr int Pages = 2500;
    BenchStory bench;
    const QByteArray versions[2] { textPages(Pages, 5, 40, QStringLiteral("A")), textPages(Pages, 5, 40, QStringLiteral("BB")) };
    QString path;
    std::unique_ptr<ViewerWindow> window;
    int shown = 0;
};

void watchSaveTolve(benchmark::State& state)
{
    static FollowedStory story;
    for (auto _ : state) {
        QFile file(story.path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(story.versions[story.shown % 2]);
        file.close();
        story.waitForPage(story.shown + 1);
    }
}

// What an author may wait for a save to be on screen.
void watchSaveBaseline(benchmark::State& state)
{
    for (auto _ : state)
        QThread::msleep(200);
}

const bool Registered = [] {
    registerPair("PageSeek2000", pageSeekTolve, pageSeekBaseline, 0.1, 5, 3);
    registerPair("WatchSave1MB", watchSaveTolve, watchSaveBaseline, 1, 5, 5);
    return true;
}();

} // namespace

} // namespace tolve

#pragma once

#include "headless/HeadlessViewer.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tolve {

// A story in a temporary folder and everything a page turn draws on, as the
// viewer sets it up: a 640 x 480 surface at 96 DPI, drawn at the device
// pixel ratio given, as on a screen scaled by it.
class BenchStory final {
public:
    // Finished pages are kept only where asked: the other pairs time a page
    // being drawn.
    explicit BenchStory(double devicePixelRatio = 1, bool keepPages = false);

    QString write(const QString& name, const QByteArray& bytes);
    void setStory(const QByteArray& bytes);
    // Dates every file of the story's folder, and the folder, an hour back.
    void ageFiles();
    void turn();
    // Forgets the decoded pictures, as a first showing would find them.
    void forgetPictures();

    QTemporaryDir dir;
    HeadlessViewer viewer;
    StorySession& session = viewer.session();
};

// A story set and turned once: that turn finds the font and fills the glyph
// cache, which the turns that are timed then do not pay for.
struct WarmStory final {
    explicit WarmStory(const QByteArray& story);
    BenchStory bench;
};

// The one fixture of its type, made when a case first asks for it, so that
// the cases of a pair share it and a run that leaves them out pays nothing.
template <typename Fixture>
Fixture& fixtureOnce()
{
    static Fixture fixture;
    return fixture;
}

// A case turning the page of one of a fixture's stories at every iteration.
template <typename Fixture, BenchStory Fixture::*Story>
void turnEveryIteration(benchmark::State& state)
{
    BenchStory& story = fixtureOnce<Fixture>().*Story;
    for (auto _ : state)
        story.turn();
}

// A 24-bit Windows bitmap of the size, with some variety in its pixels.
QByteArray makeBitmap(int width, int height);

// Lines of Japanese text, each of the given number of characters, no two
// alike, so no line is drawn from a cache the next one filled.
QStringList japaneseLines(int count, int length);
// The lines as a story holds them: code page 932, each ended by CR LF.
QByteArray storyBytes(const QStringList& lines);

// What the baselines draw with: the fixture's page as a bare QImage, and the
// fixture's base font as QFont makes it.
QImage baselineImage();
QFont baseFont(const BenchStory& story);

} // namespace tolve

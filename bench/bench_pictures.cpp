// Picture pages against loading the same file with QImage and drawing it
// with QPainter directly.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace tolve {

namespace {


struct PictureFiles final {
    PictureFiles()
    {
        story.write("full.bmp", makeBitmap(640, 480));
        story.write("tile.bmp", makeBitmap(100, 100));
    }
    BenchStory story;
};

PictureFiles& files()
{
    static PictureFiles files;
    return files;
}

void baselineDraw(benchmark::State& state, const char* name, bool tiled)
{
    const QString path = files().story.dir.filePath(QString::fromLatin1(name));
    QImage surface(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage picture(path);
        QPainter painter(&surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!tiled) {
            painter.drawImage(0, 0, picture);
            continue;
        }
        for (int y = 0; y <= 480; y += picture.height()) {
            for (int x = 0; x <= 640; x += picture.width())
                painter.drawImage(x, y, picture);
        }
    }
}

void tolveFirstDraw(benchmark::State& state, const char* story)
{
    BenchStory& bench = files().story;
    bench.setStory(story);
    for (auto _ : state) {
        bench.forgetPictures();
        bench.turn();
    }
}

void tolveDrawAgain(benchmark::State& state, const char* story)
{
    BenchStory& bench = files().story;
    bench.setStory(story);
    bench.forgetPictures();
    bench.turn();
    for (auto _ : state)
        bench.turn();
}

void fullPictureTolve(benchmark::State& state)
{
    tolveFirstDraw(state, "pic=full.bmp\r\n");
}
void fullPictureBaseline(benchmark::State& state)
{
    baselineDraw(state, "full.bmp", false);
}
void fullPictureAgainTolve(benchmark::State& state)
{
    tolveDrawAgain(state, "pic=full.bmp\r\n");
}
void tiledPageTolve(benchmark::State& state)
{
    tolveFirstDraw(state, "backpic=tile.bmp\r\n");
}
void tiledPageBaseline(benchmark::State& state)
{
    baselineDraw(state, "tile.bmp", true);
}
void tiledPageAgainTolve(benchmark::State& state)
{
    tolveDrawAgain(state, "backpic=tile.bmp\r\n");
}

// A page drawn again has to write each of its pixels once at least; filling
// the surface with one colour is the cheapest way to do that.
void writePageOnceFloor(benchmark::State& state)
{
    QImage surface = baselineImage();
    for (auto _ : state) {
        surface.fill(Qt::white);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

const bool Registered = [] {
    // The first draws swing most from run to run on a shared machine.
    registerPair("PictureFullSurface", fullPictureTolve, fullPictureBaseline, 1.2, 15);
    registerPair("PictureFullSurfaceAgain", fullPictureAgainTolve, fullPictureBaseline, 0.3);
    registerPair("PictureTiled", tiledPageTolve, tiledPageBaseline, 1.2, 15);
    registerPair("PictureTiledAgain", tiledPageAgainTolve, tiledPageBaseline, 0.3);
    registerFloor("PictureTiledAgain", writePageOnceFloor);
    return true;
}();

} // namespace

} // namespace tolve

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
        story.Write("full.bmp", MakeBitmap(640, 480));
        story.Write("tile.bmp", MakeBitmap(100, 100));
    }
    BenchStory story;
};

PictureFiles& Files()
{
    static PictureFiles files;
    return files;
}

void BaselineDraw(benchmark::State& state, const char* name, bool tiled)
{
    const QString path = Files().story.dir.filePath(QString::fromLatin1(name));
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

void TolveFirstDraw(benchmark::State& state, const char* story)
{
    BenchStory& bench = Files().story;
    bench.SetStory(story);
    for (auto _ : state) {
        bench.ForgetPictures();
        bench.Turn();
    }
}

void TolveDrawAgain(benchmark::State& state, const char* story)
{
    BenchStory& bench = Files().story;
    bench.SetStory(story);
    bench.ForgetPictures();
    bench.Turn();
    for (auto _ : state)
        bench.Turn();
}

void FullPictureTolve(benchmark::State& state)
{
    TolveFirstDraw(state, "pic=full.bmp\r\n");
}
void FullPictureBaseline(benchmark::State& state)
{
    BaselineDraw(state, "full.bmp", false);
}
void FullPictureAgainTolve(benchmark::State& state)
{
    TolveDrawAgain(state, "pic=full.bmp\r\n");
}
void TiledPageTolve(benchmark::State& state)
{
    TolveFirstDraw(state, "backpic=tile.bmp\r\n");
}
void TiledPageBaseline(benchmark::State& state)
{
    BaselineDraw(state, "tile.bmp", true);
}
void TiledPageAgainTolve(benchmark::State& state)
{
    TolveDrawAgain(state, "backpic=tile.bmp\r\n");
}

// A page drawn again has to write each of its pixels once at least; filling
// the surface with one colour is the cheapest way to do that.
void WritePageOnceFloor(benchmark::State& state)
{
    QImage surface = BaselineImage();
    for (auto _ : state) {
        surface.fill(Qt::white);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

const bool Registered = [] {
    // The first draws swing most from run to run on a shared machine.
    RegisterPair("PictureFullSurface", FullPictureTolve, FullPictureBaseline, 1.2, 15);
    RegisterPair("PictureFullSurfaceAgain", FullPictureAgainTolve, FullPictureBaseline, 0.3);
    RegisterPair("PictureTiled", TiledPageTolve, TiledPageBaseline, 1.2, 15);
    RegisterPair("PictureTiledAgain", TiledPageAgainTolve, TiledPageBaseline, 0.3);
    RegisterFloor("PictureTiledAgain", WritePageOnceFloor);
    return true;
}();

} // namespace

} // namespace tolve

// A page that comes round again, shown as it was kept, against the turn a
// program using Qt alone makes for it: open the story and decode its page,
// clear, decode the pictures and draw them and every line with drawText.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringDecoder>
#include <benchmark/benchmark.h>
#include <string>

namespace tolve {

namespace {

constexpr int PageLines = 30;
constexpr int LineLength = 40;

enum class Kind { Text, Picture, Tiles, Mixed };

// The page of a kind, as the story holds it (without its page break).
QByteArray pageOf(Kind kind, int page)
{
    const QStringList lines = japaneseLines(kind == Kind::Mixed ? PageLines / 2 : PageLines, LineLength);
    switch (kind) {
    case Kind::Text:
        return "cls\r\n" + storyBytes(lines.mid(page));
    case Kind::Picture:
        return "cls\r\npic=photo" + QByteArray::number(page) + ".bmp\r\n";
    case Kind::Tiles:
        return "backpic=tile" + QByteArray::number(page) + ".bmp\r\n";
    case Kind::Mixed:
        return "color=FFF8E0,000080,FFFFFF,000000\r\ncls\r\npic=photo" + QByteArray::number(page) + ".bmp\r\n"
            + storyBytes(lines.mid(page));
    }
    return {};
}

// Two pages, so that every timed turn shows the other one, kept from the
// turns before the timing.
struct KeptStory final {
    KeptStory(Kind kind, double ratio)
        : bench(ratio, true)
    {
        for (int page = 0; page < 2; ++page) {
            bench.write(QStringLiteral("photo%1.bmp").arg(page), makeBitmap(640, 480));
            bench.write(QStringLiteral("tile%1.bmp").arg(page), makeBitmap(100, 100));
        }
        bench.setStory(pageOf(kind, 0) + "//\r\n" + pageOf(kind, 1));
        for (int turn = 0; turn < 4; ++turn)
            bench.turn();
    }
    BenchStory bench;
};

// The same story in the same folder, turned by Qt alone: the page read and
// decoded from the file, the pictures decoded from theirs.
struct PlainStory final {
    PlainStory(Kind pageKind, double ratio)
        : kind(pageKind)
        , image(baselineImage())
    {
        if (ratio != 1) {
            image = QImage(image.size() * ratio, image.format());
            image.setDevicePixelRatio(ratio);
        }
        for (int page = 0; page < 2; ++page) {
            bench.write(QStringLiteral("photo%1.bmp").arg(page), makeBitmap(640, 480));
            bench.write(QStringLiteral("tile%1.bmp").arg(page), makeBitmap(100, 100));
            pages[page] = bench.write(QStringLiteral("page%1.tlv").arg(page), pageOf(kind, page));
        }
        font = baseFont(bench);
    }

    void turn(int page)
    {
        QFile file(pages[page]);
        file.open(QIODevice::ReadOnly);
        QStringDecoder decoder("Shift_JIS");
        const QStringList lines = QString(decoder(file.readAll())).split(QStringLiteral("\r\n"));
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 640, 480), kind == Kind::Mixed ? QColor(0xFFF8E0) : QColor(Qt::white));
        const QString picture = bench.dir.filePath(
            (kind == Kind::Tiles ? QStringLiteral("tile%1.bmp") : QStringLiteral("photo%1.bmp")).arg(page));
        if (kind != Kind::Text) {
            const QImage decoded(picture);
            const int step = kind == Kind::Tiles ? 100 : 640;
            for (int y = 0; y < 480; y += step) {
                for (int x = 0; x < 640; x += step)
                    painter.drawImage(x, y, decoded);
            }
        }
        painter.setFont(font);
        painter.setPen(kind == Kind::Mixed ? QColor(0x000080) : QColor(Qt::black));
        const QFontMetricsF metrics(font, &image);
        double y = metrics.ascent();
        for (const QString& line : lines) {
            if (line.isEmpty() || line.contains(u'='))
                continue;
            painter.drawText(QPointF(0, y), line);
            y += metrics.height();
        }
    }

    Kind kind;
    BenchStory bench;
    QImage image;
    QFont font;
    QString pages[2];
};

template <Kind PageKind, int Ratio>
void keptTurns(benchmark::State& state)
{
    KeptStory story(PageKind, Ratio);
    for (auto _ : state)
        story.bench.turn();
}

template <Kind PageKind, int Ratio>
void plainTurns(benchmark::State& state)
{
    PlainStory story(PageKind, Ratio);
    int page = 0;
    for (auto _ : state) {
        story.turn(page);
        page = 1 - page;
    }
}

// Showing a kept page is a stamp check and a copy of the image at most.
constexpr double Target = 0.15;

template <Kind PageKind>
void registerKind(const std::string& name)
{
    registerPair(name, keptTurns<PageKind, 1>, plainTurns<PageKind, 1>, Target);
    registerPair(name + "At2x", keptTurns<PageKind, 2>, plainTurns<PageKind, 2>, Target);
}

const bool Registered = [] {
    registerKind<Kind::Text>("KeptTextPage");
    registerKind<Kind::Picture>("KeptPicturePage");
    registerKind<Kind::Tiles>("KeptTiledPage");
    registerKind<Kind::Mixed>("KeptMixedPage");
    return true;
}();

} // namespace

} // namespace tolve

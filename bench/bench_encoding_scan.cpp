// The scan that decides whether a story is UTF-8 or code page 932.
//
// EncodingScanAscii and EncodingScanJapanese time the scan alone on 16 MiB
// in memory, the most a file is scanned: the scan as the viewer runs it
// against the same rule applied a byte at a time, with the bytes a second
// in the console's column.
//
// FirstTurnOf100MBUtf8 is the first turn of a 100 MB story in UTF-8 against
// the first turn of the same story in code page 932, whose first bytes
// already rule UTF-8 out. The story's stamp is moved before each turn, so
// each is a first one: the encoding decided anew and nothing read before
// kept. Its floor is the code page 932 turn plus reading, without looking
// at them, the bytes the UTF-8 story's scan reads: the least the UTF-8 turn
// costs while its decision rests on the same bytes.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "base/TextEncoding.h"
#include "base/Utf8Scan.h"

#include <QDateTime>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolve {

namespace {

constexpr qint64 LargeStoryBytes = qint64(100) << 20;

QByteArray repeatedTo(const QByteArray& block, qint64 size)
{
    QByteArray bytes;
    bytes.reserve(size + block.size());
    while (bytes.size() < size)
        bytes += block;
    return bytes;
}

// Lines of a script: commands and names in ASCII, now and then a word with
// an accent or a Japanese name.
const QByteArray& asciiHeavyText()
{
    static const QByteArray text = repeatedTo(QByteArrayLiteral("pic=TITLE.BMP\r\ncolor=255,255,255\r\n"
                                                                "The caf\xc3\xa9 was closed; she waited by the door.\r\n"
                                                                "wait=30\r\nsound=BELL.WAV\r\n\xe5\xa4\xaa\xe9\x83\x8e: Hello again.\r\n//\r\n"),
        MaxEncodingScanBytes);
    return text;
}

QByteArray utf8Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

const QByteArray& japaneseText()
{
    static const QByteArray text = repeatedTo(utf8Lines(japaneseLines(30, 40)), MaxEncodingScanBytes);
    return text;
}

template <const QByteArray& (*Text)(), bool Fast>
void scan(benchmark::State& state)
{
    const QByteArray& text = Text();
    for (auto _ : state) {
        Utf8Scan scan;
        Fast ? scan.feed(text) : scan.feedByteByByte(text);
        benchmark::DoNotOptimize(scan.isUtf8());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

struct LargeStory final {
    explicit LargeStory(const QByteArray& page)
    {
        const QString path = bench.write(QStringLiteral("story.tlv"), {});
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray block = repeatedTo(page, qint64(1) << 20);
        qint64 written = 0;
        while (written < LargeStoryBytes)
            written += file.write(block);
        file.close();
        native = QFile::encodeName(path);
        bench.session.relocateStory(path);
        bench.ageFiles();
        firstTurn();
    }

    // A stamp of its own for each turn, an hour back so the caches would
    // trust it, found in none of them.
    void firstTurn()
    {
        const qint64 past = QDateTime::currentSecsSinceEpoch() - 3600 - ++turns;
        const struct timespec times[2] = { { past, 0 }, { past, 0 } };
        ::utimensat(AT_FDCWD, native.constData(), times, 0);
        bench.session.setPagePosition(1);
        bench.turn();
    }

    BenchStory bench;
    QByteArray native;
    qint64 turns = 0;
};

QStringList storyLines()
{
    return japaneseLines(30, 40) + QStringList { QStringLiteral("//") };
}

LargeStory& utf8Story()
{
    static LargeStory story(utf8Lines(storyLines()));
    return story;
}

LargeStory& cp932Story()
{
    static LargeStory story(storyBytes(storyLines()));
    return story;
}

template <LargeStory& (*Story)()>
void firstTurn(benchmark::State& state)
{
    LargeStory& story = Story();
    for (auto _ : state)
        story.firstTurn();
}

// The chunks the scan reads through, read and not looked at.
void readScannedBytes(const QByteArray& native)
{
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    const int descriptor = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    qint64 scanned = 0;
    while (scanned < MaxEncodingScanBytes) {
        const ssize_t got = ::read(descriptor, chunk.data(), size_t(chunk.size()));
        if (got <= 0)
            break;
        scanned += got;
    }
    ::close(descriptor);
}

void firstTurnFloor(benchmark::State& state)
{
    const QByteArray native = utf8Story().native;
    LargeStory& story = cp932Story();
    for (auto _ : state) {
        readScannedBytes(native);
        story.firstTurn();
    }
}

const bool Registered = [] {
    registerPair("EncodingScanAscii", scan<asciiHeavyText, true>, scan<asciiHeavyText, false>, 0.5);
    registerPair("EncodingScanJapanese", scan<japaneseText, true>, scan<japaneseText, false>, 1.0);
    registerPair("FirstTurnOf100MBUtf8", firstTurn<utf8Story>, firstTurn<cp932Story>, 1.5, 15);
    registerFloor("FirstTurnOf100MBUtf8", firstTurnFloor, 15);
    return true;
}();

} // namespace

} // namespace tolve

#include "base/Utf8Scan.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tolve {

namespace {

// What a scan has decided, as its callers ask it.
struct Verdict final {
    bool valid;
    bool utf8;
    bool validWithHighByte;

    bool operator==(const Verdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Verdict& verdict)
{
    return out << "valid " << verdict.valid << ", utf8 " << verdict.utf8 << ", valid with a high byte "
               << verdict.validWithHighByte;
}

Verdict verdictOf(const Utf8Scan& scan)
{
    return { scan.isValid(), scan.isUtf8(), scan.isValidWithHighByte() };
}

// The bytes fed in pieces, cut at the given places, the way a file arrives
// through reads of any size.
Verdict scanInPieces(QByteArrayView bytes, std::initializer_list<qsizetype> cuts, bool fast)
{
    Utf8Scan scan;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        const QByteArrayView piece = bytes.sliced(from, cut - from);
        fast ? scan.feed(piece) : scan.feedByteByByte(piece);
        from = cut;
    }
    const QByteArrayView rest = bytes.sliced(from);
    fast ? scan.feed(rest) : scan.feedByteByByte(rest);
    return verdictOf(scan);
}

// Whole, and cut in two at every place: each piece must come out as the
// plain rule has it.
void expectSameVerdicts(const QByteArray& bytes)
{
    const std::string hex = bytes.toHex(' ').toStdString();
    ASSERT_EQ(scanInPieces(bytes, {}, true), scanInPieces(bytes, {}, false)) << hex;
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
        ASSERT_EQ(scanInPieces(bytes, { cut }, true), scanInPieces(bytes, { cut }, false)) << hex << " cut at " << cut;
}

struct Sequence final {
    const char* name;
    const char* bytes;
};

// The edges of each range the rule draws, and what lies just past them.
const Sequence Sequences[] = {
    { "TwoBytesLowest", "\xC2\x80" },
    { "TwoBytesHighest", "\xDF\xBF" },
    { "ThreeBytesAfterE0Lowest", "\xE0\xA0\x80" },
    { "ThreeBytesAfterE0Highest", "\xE0\xBF\xBF" },
    { "ThreeBytes", "\xE6\x97\xA5" },
    { "ThreeBytesBeforeSurrogates", "\xED\x9F\xBF" },
    { "ThreeBytesAfterSurrogates", "\xEE\x80\x80" },
    { "ThreeBytesHighest", "\xEF\xBF\xBF" },
    { "FourBytesLowest", "\xF0\x90\x80\x80" },
    { "FourBytes", "\xF1\x80\x80\x80" },
    { "FourBytesHighest", "\xF4\x8F\xBF\xBF" },
    { "ByteOrderMark", "\xEF\xBB\xBF" },
    { "OverlongTwoC0", "\xC0\x80" },
    { "OverlongTwoC1", "\xC1\xBF" },
    { "OverlongThree", "\xE0\x9F\xBF" },
    { "OverlongFour", "\xF0\x8F\xBF\xBF" },
    { "SurrogateLowest", "\xED\xA0\x80" },
    { "SurrogateHighest", "\xED\xBF\xBF" },
    { "AboveTheLastCodePoint", "\xF4\x90\x80\x80" },
    { "LeadF5", "\xF5\x80\x80\x80" },
    { "LeadFF", "\xFF" },
    { "LoneContinuation", "\x80" },
    { "LastContinuation", "\xBF" },
    { "LeadThenAscii", "\xC2\x41" },
    { "TwoOfThreeThenAscii", "\xE6\x97\x41" },
    { "ThreeOfFourThenLead", "\xF1\x80\x80\xE6" },
    { "OneOfTwo", "\xC2" },
    { "TwoOfThree", "\xE6\x97" },
    { "ThreeOfFour", "\xF1\x80\x80" },
    { "ExtraContinuation", "\xE6\x97\xA5\x80" },
    { "Cp932Kanji", "\x93\xFA\x96\x7B" },
    { "Cp932KanjiThenKatakana", "\xE9\xA1\xB0" },
};

class FastUtf8Scan : public testing::TestWithParam<Sequence> { };

// The sequence at every place across two blocks of 16 bytes, after ASCII,
// at the end of the bytes or followed by ASCII or by itself again.
TEST_P(FastUtf8Scan, DecidesAsThePlainScan)
{
    const QByteArray sequence(GetParam().bytes);
    for (qsizetype offset = 0; offset <= 36; ++offset) {
        const QByteArray before(offset, 'a');
        for (const QByteArray& after : { QByteArray(), QByteArray(20, 'b'), sequence + QByteArray(17, 'c') })
            expectSameVerdicts(before + sequence + after);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, FastUtf8Scan, testing::ValuesIn(Sequences),
    [](const testing::TestParamInfo<Sequence>& param) { return std::string(param.param.name); });

// Random text of ASCII, whole characters and sequences of the table, and
// random bytes now and then, fed in random pieces. The seed is fixed so a
// failure comes back.
TEST(FastUtf8ScanRandom, DecidesAsThePlainScan)
{
    std::mt19937 random(28);
    const auto below = [&](int count) { return int(random() % unsigned(count)); };
    for (int text = 0; text < 3000; ++text) {
        QByteArray bytes;
        const int parts = below(40);
        const int corruption = below(4);
        for (int part = 0; part < parts; ++part) {
            const int kind = below(8);
            if (kind < 4)
                bytes += QByteArray(below(40), char('a' + below(26)));
            else if (kind < 7 || corruption == 0)
                bytes += Sequences[below(11)].bytes;
            else if (corruption == 1)
                bytes += Sequences[below(int(std::size(Sequences)))].bytes;
            else
                bytes += char(random());
        }
        Verdict plain = scanInPieces(bytes, {}, false);
        ASSERT_EQ(scanInPieces(bytes, {}, true), plain) << bytes.toHex(' ').toStdString();
        const qsizetype first = bytes.isEmpty() ? 0 : below(int(bytes.size()) + 1);
        const qsizetype second = first + (bytes.size() > first ? below(int(bytes.size() - first) + 1) : 0);
        ASSERT_EQ(scanInPieces(bytes, { first, second }, true), plain)
            << bytes.toHex(' ').toStdString() << " cut at " << first << " and " << second;
    }
}

// Bytes with no structure at all: most end the scan at once, so each is
// short, and many.
TEST(FastUtf8ScanRandom, DecidesAsThePlainScanOnNoise)
{
    std::mt19937 random(932);
    for (int text = 0; text < 20000; ++text) {
        QByteArray bytes(qsizetype(random() % 48), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random() % 3 == 0 ? random() % 0x80 : random());
        ASSERT_EQ(scanInPieces(bytes, {}, true), scanInPieces(bytes, {}, false)) << bytes.toHex(' ').toStdString();
    }
}

} // namespace

} // namespace tolve

#include "base/Utf8Scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TOLVE_UTF8_SSSE3 1
#endif

namespace tolve {

namespace {

constexpr qsizetype Block = 16;

// The number of bytes before the first above 127 in a block of 16, or 16.
// SSE2 is part of every x86-64; elsewhere two machine words give the same
// answer.
int asciiInBlock(const unsigned char* block)
{
#if defined(__SSE2__)
    const int highBits = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block)));
    return highBits == 0 ? int(Block) : std::countr_zero(unsigned(highBits));
#else
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    std::uint64_t words[2];
    std::memcpy(words, block, sizeof words);
    for (int word = 0; word < 2; ++word) {
        const std::uint64_t high = words[word] & HighBits;
        if (high == 0)
            continue;
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high);
        return word * 8 + bit / 8;
    }
    return int(Block);
#endif
}

// The number of ASCII bytes the view starts with.
qsizetype asciiPrefix(const unsigned char* bytes, qsizetype size)
{
    qsizetype i = 0;
    while (i + Block <= size) {
        const int ascii = asciiInBlock(bytes + i);
        i += ascii;
        if (ascii < Block)
            return i;
    }
    while (i < size && bytes[i] < 0x80)
        ++i;
    return i;
}


struct WholeCharacters final {
    qsizetype length = 0;
    bool sawHighByte = false;
};

#if defined(TOLVE_UTF8_SSSE3)
// Whole blocks of 16 bytes checked at once with table lookups on the high and
// low halves of each byte and the byte before it (the method of Keiser and
// Lemire, "Validating UTF-8 in less than one instruction per byte"). Each
// bit of a table stands for one way a pair of bytes can be wrong; a pair is
// wrong when all three lookups agree on one.
namespace lookup {

constexpr unsigned char TooShort = 1 << 0; // a lead or ASCII, then a lead or ASCII
constexpr unsigned char TooLong = 1 << 1; // ASCII, then a continuation
constexpr unsigned char Overlong3 = 1 << 2; // E0, then 80-9F
constexpr unsigned char TooLarge = 1 << 3; // F4, then 90-BF; F5-FF, then 90-BF
constexpr unsigned char Surrogate = 1 << 4; // ED, then A0-BF
constexpr unsigned char Overlong2 = 1 << 5; // C0 or C1, then a continuation
constexpr unsigned char TooLarge1000 = 1 << 6; // F5-FF, then 80-8F
constexpr unsigned char Overlong4 = 1 << 6; // F0, then 80-8F
constexpr unsigned char TwoContinuations = 1 << 7; // a continuation, then a continuation
constexpr unsigned char Carry = TooShort | TooLong | TwoContinuations;

__attribute__((target("ssse3"))) __m128i table(std::initializer_list<unsigned char> entries)
{
    alignas(16) unsigned char bytes[16];
    std::copy(entries.begin(), entries.end(), bytes);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
}

__attribute__((target("ssse3"))) __m128i highNibbles(__m128i bytes)
{
    return _mm_and_si128(_mm_srli_epi16(bytes, 4), _mm_set1_epi8(0x0F));
}

struct Tables final {
    __m128i firstHigh;
    __m128i firstLow;
    __m128i secondHigh;
};

__attribute__((target("ssse3"))) Tables makeTables()
{
    const unsigned char continuation = TooLong | Overlong2 | TwoContinuations;
    return {
        table({ TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TwoContinuations,
            TwoContinuations, TwoContinuations, TwoContinuations, TooShort | Overlong2, TooShort,
            TooShort | Overlong3 | Surrogate, TooShort | TooLarge | TooLarge1000 | Overlong4 }),
        table({ Carry | Overlong3 | Overlong2 | Overlong4, Carry | Overlong2, Carry, Carry, Carry | TooLarge,
            Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
            Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
            Carry | TooLarge | TooLarge1000, Carry | TooLarge | TooLarge1000,
            Carry | TooLarge | TooLarge1000 | Surrogate, Carry | TooLarge | TooLarge1000,
            Carry | TooLarge | TooLarge1000 }),
        table({ TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort,
            continuation | Overlong3 | TooLarge1000 | Overlong4, continuation | Overlong3 | TooLarge,
            continuation | Surrogate | TooLarge, continuation | Surrogate | TooLarge, TooShort, TooShort, TooShort,
            TooShort }),
    };
}

// The length of the part of the bytes, from a character's start, that is
// whole valid characters as far as whole blocks show; what follows it is
// left to the byte-wise rule.
__attribute__((target("ssse3"))) WholeCharacters validBlocks(const unsigned char* bytes, qsizetype size)
{
    static const Tables tables = makeTables();
    __m128i previous = _mm_setzero_si128();
    __m128i seen = _mm_setzero_si128();
    qsizetype i = 0;
    for (; i + Block <= size; i += Block) {
        const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i before1 = _mm_alignr_epi8(input, previous, 15);
        const __m128i pairs = _mm_and_si128(
            _mm_and_si128(_mm_shuffle_epi8(tables.firstHigh, highNibbles(before1)),
                _mm_shuffle_epi8(tables.firstLow, _mm_and_si128(before1, _mm_set1_epi8(0x0F)))),
            _mm_shuffle_epi8(tables.secondHigh, highNibbles(input)));
        // The third and fourth bytes of a character must be continuations,
        // and only they may follow a continuation.
        const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 14), _mm_set1_epi8(char(0xE0 - 0x80)));
        const __m128i fourth = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 13), _mm_set1_epi8(char(0xF0 - 0x80)));
        const __m128i expected = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(char(0x80)));
        const __m128i errors = _mm_xor_si128(expected, pairs);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(errors, _mm_setzero_si128())) != 0xFFFF)
            break;
        seen = _mm_or_si128(seen, input);
        previous = input;
    }
    // A character cut off by the last block checked: its lead byte lies in
    // the last three bytes.
    for (qsizetype back = 1; back <= 3 && back <= i; ++back) {
        const unsigned char byte = bytes[i - back];
        if ((byte & 0xC0) == 0x80)
            continue;
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            i -= back;
        break;
    }
    return { i, _mm_movemask_epi8(seen) != 0 };
}

} // namespace lookup
#endif

// The valid characters the bytes start with, up to the first that is
// invalid or cut off by their end.
WholeCharacters wholeCharacters(const unsigned char* bytes, qsizetype size)
{
    WholeCharacters run;
#if defined(TOLVE_UTF8_SSSE3)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        run = lookup::validBlocks(bytes, size);
#endif
    qsizetype& i = run.length;
    while (i < size) {
        if (bytes[i] < 0x80) {
            i += asciiPrefix(bytes + i, size - i);
            continue;
        }
        const qsizetype length = utf8SequenceLength(QByteArrayView(bytes + i, size - i));
        if (length == 0)
            break;
        run.sawHighByte = true;
        i += length;
    }
    return run;
}

} // namespace

qsizetype utf8SequenceLength(QByteArrayView bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

void Utf8Scan::feed(QByteArrayView bytes)
{
    // A character begun in the bytes fed before is finished plainly; so is
    // whatever follows the whole characters, where the plain rule alone
    // tells an invalid byte from a character the next bytes may finish.
    qsizetype from = 0;
    while (from < bytes.size() && m_pending > 0 && m_valid)
        feedByteByByte(bytes.sliced(from++, 1));
    if (!m_valid || from == bytes.size())
        return;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + from;
    const WholeCharacters run = wholeCharacters(data, bytes.size() - from);
    m_sawHighByte = m_sawHighByte || run.sawHighByte;
    feedByteByByte(bytes.sliced(from + run.length));
}

void Utf8Scan::feedByteByByte(QByteArrayView bytes)
{
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (m_pending > 0) {
            if (byte < m_low || byte > m_high) {
                m_valid = false;
                return;
            }
            --m_pending;
            m_low = 0x80;
            m_high = 0xBF;
            continue;
        }
        if (byte < 0x80)
            continue;
        m_sawHighByte = true;
        if (!start(byte)) {
            m_valid = false;
            return;
        }
    }
}

// The lead byte: how many continuation bytes follow, and the range the
// first of them must lie in.
bool Utf8Scan::start(unsigned char byte)
{
    m_low = 0x80;
    m_high = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        m_pending = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        m_pending = 2;
        if (byte == 0xE0)
            m_low = 0xA0;
        else if (byte == 0xED)
            m_high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        m_pending = 3;
        if (byte == 0xF0)
            m_low = 0x90;
        else if (byte == 0xF4)
            m_high = 0x8F;
    } else {
        return false;
    }
    return true;
}

} // namespace tolve

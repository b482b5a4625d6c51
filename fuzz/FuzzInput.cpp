/*
 * Takes an input apart from front to back: byte() and int32() advance one shared position,
 * restParts() cuts up what lies beyond it without moving it.
 */
#include "FuzzInput.h"

#include <QHashFunctions>

#include <cstdio>
#include <cstdlib>

namespace tolve {

uint8_t FuzzInput::byte()
{
    if (m_pos >= m_bytes.size())
        return 0;
    return uint8_t(m_bytes[m_pos++]);
}

int32_t FuzzInput::int32()
{
    uint32_t value = 0;
    // Lowest byte first: 01 02 00 00 gives 513.
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(byte()) << (8 * i);
    return int32_t(value);
}

QList<QByteArray> FuzzInput::restParts(QByteArrayView separator) const
{
    QList<QByteArray> parts;
    QByteArrayView rest = m_bytes.sliced(m_pos);
    // A separator at the very end leaves an empty last part, so the list is never empty.
    for (;;) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            parts.append(rest.toByteArray());
            return parts;
        }
        parts.append(rest.first(at).toByteArray());
        rest = rest.sliced(at + separator.size());
    }
}

bool FuzzInput::isSampled(int oneIn) const
{
    return qHash(m_bytes, 0) % size_t(oneIn) == 0;
}

void fuzzFailure(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace tolve

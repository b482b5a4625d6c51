#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace tolve {

// Takes a fuzzer's bytes apart: a few header values from the front, then
// the rest cut into parts at a separator, so one input can carry a story
// and the files it names.
class FuzzInput final {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size))
    {
    }

    // 0 once the bytes are used up.
    uint8_t byte();
    int32_t int32();

    QByteArray rest() const { return m_bytes.sliced(m_pos).toByteArray(); }
    QList<QByteArray> restParts(QByteArrayView separator) const;

    // Whether this input is one of about one in oneIn that also take the
    // slow checks (files on disk, the trace's format). Decided by the bytes
    // alone, so that a finding reproduces from its input.
    bool isSampled(int oneIn) const;

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The separator between the parts of one input.
inline constexpr char PartSeparator[] = "|@|";

// Stops the run so that libFuzzer records the input, with a reason.
[[noreturn]] void fuzzFailure(const char* what);

} // namespace tolve

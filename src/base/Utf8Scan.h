#pragma once

#include <QByteArrayView>

namespace tolve {

// Validates UTF-8 incrementally so a file need not be held in memory whole.
// Overlong forms, surrogates and code points above U+10FFFF are not UTF-8:
// code page 932 text, a kanji followed by half-width katakana, can look
// like them.
class Utf8Scan final {
public:
    // Skips runs of ASCII and whole characters many bytes at a time; what it
    // decides is always what feedByteByByte decides for the same bytes.
    void feed(QByteArrayView bytes);
    // One byte at a time: the rule written plainly, which feed must match.
    void feedByteByByte(QByteArrayView bytes);

    bool isValid() const { return m_valid; }
    bool isUtf8() const { return isValidWithHighByte() && m_pending == 0; }
    // The same, for bytes that go on past those fed.
    bool isValidWithHighByte() const { return m_valid && m_sawHighByte; }

private:
    bool start(unsigned char byte);

    int m_pending = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
    bool m_valid = true;
    bool m_sawHighByte = false;
};

// The length of the valid UTF-8 sequence at the start of bytes (not empty),
// or 0. Overlong forms, surrogates and code points above U+10FFFF do not
// count, nor a sequence the bytes end within.
qsizetype utf8SequenceLength(QByteArrayView bytes);

} // namespace tolve

#pragma once

#include <QtGlobal>

namespace tolve {

// Where a line of text ends, as every file the viewer reads is cut into
// lines: at CR LF, at CR or at LF alone, or at the end of the text.
struct LineBreak final {
    // Just past the line's last character.
    qsizetype end = 0;
    // Where the next line starts: past the line end, or the text's size.
    qsizetype next = 0;
};

// The break of the line that starts at from in text (a QStringView or
// QByteArrayView, or any view of characters compared with '\r' and '\n').
template <typename View>
LineBreak findLineBreak(View text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    if (end == text.size())
        return { end, end };
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return { end, end + (crlf ? 2 : 1) };
}

} // namespace tolve

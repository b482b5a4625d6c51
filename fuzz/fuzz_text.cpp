// Text decoding, the line reader and the number reader. Any file is read
// from any offset: the lines and their ends give back exactly the bytes
// from there on, the offsets add up, decoding never fails, and every
// number read from a line is finite.
//
// Input: 4 bytes of the start offset, then the file.
#include "FuzzApp.h"
#include "FuzzInput.h"

#include "base/LineReader.h"
#include "base/Numbers.h"
#include "base/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace tolve {

namespace {

void checkNumbers(const QString& line)
{
    for (qsizetype start = 0; start < line.size() && start < 64; ++start) {
        const QStringView text = QStringView(line).sliced(start);
        const double value = readNumber(text);
        if (!std::isfinite(value))
            fuzzFailure("a number read from text is not finite");
        if (value != 0 && !beginsWithNumber(text))
            fuzzFailure("a number where the text does not begin with one");
        roundToInt16(value);
        roundToInt32(value);
        if (!std::isfinite(readNumber(formatSingle(value))))
            fuzzFailure("a formatted number does not read back as a number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t start = input.int32();
    const QByteArray content = input.rest();
    const QString path = writeScratchFile(QStringLiteral("text.tlv"), content);
    const TextEncoding encoding = detectEncoding(content);
    if (detectFileEncoding(path) != encoding)
        fuzzFailure("the file and its bytes are of different encodings");

    LineReader reader;
    if (!reader.open(path, start))
        fuzzFailure("an existing file does not open");
    const qint64 first = reader.nextOffset();
    if (first < 1)
        fuzzFailure("the reader starts before the file");
    const qint64 from = std::min<qint64>(first - 1, content.size());
    QByteArray joined;
    for (;;) {
        const qint64 offset = reader.nextOffset();
        const std::optional<QByteArray> line = reader.readRawLine();
        if (!line)
            break;
        joined += *line;
        const qint64 end = reader.nextOffset();
        if (end <= offset && !(end == offset && line->isEmpty() && offset - 1 >= content.size()))
            fuzzFailure("the reader does not move on");
        // What lies between the line and the next offset is its line end.
        const qint64 lineEnd = offset - 1 + line->size();
        if (end - 1 > content.size() || lineEnd > end - 1)
            fuzzFailure("an offset beyond the file");
        joined += content.mid(lineEnd, end - 1 - lineEnd);
        checkNumbers(decodeText(*line, reader.encoding()));
    }
    if (joined != content.mid(from) && content.size() < LineReader::MaxLineBytes)
        fuzzFailure("the lines do not give back the file");

    reader.open(path, start);
    while (const std::optional<QString> text = reader.readLine()) {
        if (text->contains(QChar(0x1A)) && !content.contains('\x1a'))
            fuzzFailure("an unmapped byte shows as a control character");
    }
    const QString whole = decodeText(content, encoding);
    if (encoding == TextEncoding::Utf8 && encodeText(whole, encoding) != content && !content.startsWith("\xEF\xBB\xBF"))
        fuzzFailure("valid UTF-8 does not decode and encode back");
    return 0;
}

} // namespace tolve

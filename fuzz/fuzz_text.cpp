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

void CheckNumbers(const QString& line)
{
    for (qsizetype start = 0; start < line.size() && start < 64; ++start) {
        const QStringView text = QStringView(line).sliced(start);
        const double value = ReadNumber(text);
        if (!std::isfinite(value))
            FuzzFailure("a number read from text is not finite");
        if (value != 0 && !BeginsWithNumber(text))
            FuzzFailure("a number where the text does not begin with one");
        RoundToInt16(value);
        RoundToInt32(value);
        if (!std::isfinite(ReadNumber(FormatSingle(value))))
            FuzzFailure("a formatted number does not read back as a number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int32_t start = input.Int32();
    const QByteArray content = input.Rest();
    const QString path = WriteScratchFile(QStringLiteral("text.tlv"), content);
    const TextEncoding encoding = DetectEncoding(content);
    if (DetectFileEncoding(path) != encoding)
        FuzzFailure("the file and its bytes are of different encodings");

    LineReader reader;
    if (!reader.Open(path, start))
        FuzzFailure("an existing file does not open");
    const qint64 first = reader.NextOffset();
    if (first < 1)
        FuzzFailure("the reader starts before the file");
    const qint64 from = std::min<qint64>(first - 1, content.size());
    QByteArray joined;
    for (;;) {
        const qint64 offset = reader.NextOffset();
        const std::optional<QByteArray> line = reader.ReadRawLine();
        if (!line)
            break;
        joined += *line;
        const qint64 end = reader.NextOffset();
        if (end <= offset && !(end == offset && line->isEmpty() && offset - 1 >= content.size()))
            FuzzFailure("the reader does not move on");
        // What lies between the line and the next offset is its line end.
        const qint64 lineEnd = offset - 1 + line->size();
        if (end - 1 > content.size() || lineEnd > end - 1)
            FuzzFailure("an offset beyond the file");
        joined += content.mid(lineEnd, end - 1 - lineEnd);
        CheckNumbers(DecodeText(*line, reader.Encoding()));
    }
    if (joined != content.mid(from) && content.size() < LineReader::MaxLineBytes)
        FuzzFailure("the lines do not give back the file");

    reader.Open(path, start);
    while (const std::optional<QString> text = reader.ReadLine()) {
        if (text->contains(QChar(0x1A)) && !content.contains('\x1a'))
            FuzzFailure("an unmapped byte shows as a control character");
    }
    const QString whole = DecodeText(content, encoding);
    if (encoding == TextEncoding::Utf8 && EncodeText(whole, encoding) != content && !content.startsWith("\xEF\xBB\xBF"))
        FuzzFailure("valid UTF-8 does not decode and encode back");
    return 0;
}

} // namespace tolve

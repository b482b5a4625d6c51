/*
 * Turns each drawing operation into one line of JSON text and writes it to the device at once. The
 * operation methods fill a fixed template whose fractions, strings and colours come ready from
 * number(), quoted() and colorText(), and line() encodes the result as UTF-8 and ends it. Nothing
 * is kept between calls, so the lines stand in the order the calls were made.
 */
#include "headless/TraceWriter.h"

#include <QLocale>
#include <cmath>

namespace tolve {

QString TraceWriter::number(double value)
{
    // JSON has no infinities; such values never reach a pixel anyway.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Negative zero compares equal to 0 and so is written as "0" too, without a sign.
    if (value == 0)
        return QStringLiteral("0");
    // The shortest digits that read back as the same double: 0.1 is written as "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString TraceWriter::quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString TraceWriter::colorText(BgrColor color)
{
    // The quotes are part of the result. Each channel is padded to two digits, so red 255, green
    // 128 and blue 0 give "#ff8000".
    const QColor qt = toQColor(color);
    return QStringLiteral("\"#%1%2%3\"")
        .arg(qt.red(), 2, 16, QLatin1Char('0'))
        .arg(qt.green(), 2, 16, QLatin1Char('0'))
        .arg(qt.blue(), 2, 16, QLatin1Char('0'));
}

void TraceWriter::line(const QString& json)
{
    m_out.write(json.toUtf8());
    m_out.write("\n", 1);
}

void TraceWriter::turn(int number, qint64 pagePos)
{
    line(QStringLiteral(R"({"op":"turn","n":%1,"pos":%2})").arg(number).arg(pagePos));
}

void TraceWriter::end(qint64 nextPagePos, int pictureTurn)
{
    line(QStringLiteral(R"({"op":"end","next":%1,"pictureTurn":%2})").arg(nextPagePos).arg(pictureTurn));
}

void TraceWriter::beep()
{
    line(QStringLiteral(R"({"op":"beep"})"));
}

void TraceWriter::text(double x, double y, double width, double height, const QString& text, const QString& font,
    double points, BgrColor color)
{
    // One arg() call fills all eight places in a single pass, so a "%1" within the story's text
    // stays as it is.
    line(QStringLiteral(R"({"op":"text","x":%1,"y":%2,"w":%3,"h":%4,"text":%5,"font":%6,"points":%7,"rgb":%8})")
            .arg(number(x), number(y), number(width), number(height), quoted(text), quoted(font), number(points),
                colorText(color)));
}

void TraceWriter::clear(BgrColor color)
{
    line(QStringLiteral(R"({"op":"clear","rgb":%1})").arg(colorText(color)));
}

void TraceWriter::box(double x1, double y1, double x2, double y2, BgrColor color)
{
    line(QStringLiteral(R"({"op":"box","x1":%1,"y1":%2,"x2":%3,"y2":%4,"rgb":%5})")
            .arg(number(x1), number(y1), number(x2), number(y2), colorText(color)));
}

void TraceWriter::copy(const QString& file, int x, int y, int width, int height, int sx, int sy, int sourceWidth,
    int sourceHeight, bool stretch)
{
    line(QStringLiteral(
        R"({"op":"copy","file":%1,"x":%2,"y":%3,"w":%4,"h":%5,"sx":%6,"sy":%7,"sw":%8,"sh":%9,"stretch":%10})")
            .arg(quoted(file))
            .arg(x)
            .arg(y)
            .arg(width)
            .arg(height)
            .arg(sx)
            .arg(sy)
            .arg(sourceWidth)
            .arg(sourceHeight)
            .arg(stretch ? QStringLiteral("true") : QStringLiteral("false")));
}

void TraceWriter::frame(double left, double top, double width, double height)
{
    line(QStringLiteral(R"({"op":"frame","left":%1,"top":%2,"width":%3,"height":%4})")
            .arg(number(left), number(top), number(width), number(height)));
}

} // namespace tolve

#include "headless/TraceWriter.h"

#include <QLocale>
#include <cmath>

namespace tolve {

QString TraceWriter::Number(double value)
{
    // JSON has no infinities; such values never reach a pixel anyway.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString TraceWriter::Quoted(const QString& text)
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

QString TraceWriter::ColorText(Rgb color)
{
    const QColor qt = ToQColor(color);
    return QStringLiteral("\"#%1%2%3\"")
        .arg(qt.red(), 2, 16, QLatin1Char('0'))
        .arg(qt.green(), 2, 16, QLatin1Char('0'))
        .arg(qt.blue(), 2, 16, QLatin1Char('0'));
}

void TraceWriter::Line(const QString& json)
{
    m_out.write(json.toUtf8());
    m_out.write("\n", 1);
}

void TraceWriter::Turn(int number, qint64 pagePos)
{
    Line(QStringLiteral(R"({"op":"turn","n":%1,"pos":%2})").arg(number).arg(pagePos));
}

void TraceWriter::End(qint64 nextPagePos, int pictureTurn)
{
    Line(QStringLiteral(R"({"op":"end","next":%1,"pictureTurn":%2})").arg(nextPagePos).arg(pictureTurn));
}

void TraceWriter::Beep()
{
    Line(QStringLiteral(R"({"op":"beep"})"));
}

void TraceWriter::Text(double x, double y, double width, double height, const QString& text, const QString& font,
    double points, Rgb color)
{
    Line(QStringLiteral(R"({"op":"text","x":%1,"y":%2,"w":%3,"h":%4,"text":%5,"font":%6,"points":%7,"rgb":%8})")
            .arg(Number(x), Number(y), Number(width), Number(height), Quoted(text), Quoted(font), Number(points),
                ColorText(color)));
}

void TraceWriter::Clear(Rgb color)
{
    Line(QStringLiteral(R"({"op":"clear","rgb":%1})").arg(ColorText(color)));
}

void TraceWriter::Box(double x1, double y1, double x2, double y2, Rgb color)
{
    Line(QStringLiteral(R"({"op":"box","x1":%1,"y1":%2,"x2":%3,"y2":%4,"rgb":%5})")
            .arg(Number(x1), Number(y1), Number(x2), Number(y2), ColorText(color)));
}

void TraceWriter::Copy(const QString& file, int x, int y, int width, int height, int sx, int sy, int sourceWidth,
    int sourceHeight, bool stretch)
{
    Line(QStringLiteral(
        R"({"op":"copy","file":%1,"x":%2,"y":%3,"w":%4,"h":%5,"sx":%6,"sy":%7,"sw":%8,"sh":%9,"stretch":%10})")
            .arg(Quoted(file))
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

void TraceWriter::Frame(double left, double top, double width, double height)
{
    Line(QStringLiteral(R"({"op":"frame","left":%1,"top":%2,"width":%3,"height":%4})")
            .arg(Number(left), Number(top), Number(width), Number(height)));
}

} // namespace tolve

#pragma once

#include "drawing/Color.h"

#include <QIODevice>
#include <QString>

namespace tolve {

// Writes drawing operations as one JSON object per line. Other tools read
// this format: add fields or ops only, never change the existing ones.
class TraceWriter final {
public:
    explicit TraceWriter(QIODevice& out)
        : m_out(out)
    {
    }

    void Turn(int number, qint64 pagePos);
    void End(qint64 nextPagePos, int pictureTurn);
    void Beep();
    void Text(double x, double y, double width, double height, const QString& text, const QString& font,
        double points, Rgb color);
    void Clear(Rgb color);
    void Box(double x1, double y1, double x2, double y2, Rgb color);
    void Copy(const QString& file, int x, int y, int width, int height, int sx, int sy, int sourceWidth,
        int sourceHeight, bool stretch);
    void Frame(double left, double top, double width, double height);

    static QString Number(double value);
    static QString Quoted(const QString& text);
    static QString ColorText(Rgb color);

private:
    void Line(const QString& json);

    QIODevice& m_out;
};

} // namespace tolve

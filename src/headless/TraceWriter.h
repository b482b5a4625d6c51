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

    void turn(int number, qint64 pagePos);
    void end(qint64 nextPagePos, int pictureTurn);
    void beep();
    void text(double x, double y, double width, double height, const QString& text, const QString& font,
        double points, BgrColor color);
    void clear(BgrColor color);
    void box(double x1, double y1, double x2, double y2, BgrColor color);
    void copy(const QString& file, int x, int y, int width, int height, int sx, int sy, int sourceWidth,
        int sourceHeight, bool stretch);
    void frame(double left, double top, double width, double height);

    static QString number(double value);
    static QString quoted(const QString& text);
    static QString colorText(BgrColor color);

private:
    void line(const QString& json);

    QIODevice& m_out;
};

} // namespace tolve

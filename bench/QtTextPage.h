#pragma once

#include "BenchFixture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace tolve {

// Paints the fixture's page as a program using Qt alone would: one painter
// a turn, in the fixture's base font and black; paint draws the turn.
template <typename Paint>
void paintPageWithQt(benchmark::State& state, Paint paint)
{
    static const BenchStory fontSource;
    QImage image = baselineImage();
    const QFont font = baseFont(fontSource);
    const QFontMetricsF metrics(font, &image);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        paint(painter, metrics);
    }
}

// The lines one line height apart, each drawn by drawLine at its baseline.
template <typename DrawLine>
void drawPageWithQt(benchmark::State& state, const QStringList& lines, DrawLine drawLine)
{
    paintPageWithQt(state, [&](QPainter& painter, const QFontMetricsF& metrics) {
        double y = 0;
        for (const QString& line : lines) {
            drawLine(painter, metrics, line, y + metrics.ascent());
            y += metrics.height();
        }
    });
}

// Each line drawn whole by one drawText.
inline void drawLinesWithQt(benchmark::State& state, const QStringList& lines)
{
    drawPageWithQt(state, lines, [](QPainter& painter, const QFontMetricsF&, const QString& line, double baseline) {
        painter.drawText(QPointF(0, baseline), line);
    });
}

} // namespace tolve

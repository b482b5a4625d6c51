#pragma once

#include "BenchFixture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <benchmark/benchmark.h>

// Draws the lines as a program using Qt alone would: one painter for the
// page, the lines one line height apart, each drawn by drawLine at its
// baseline, in the fixture's base font.
template <typename DrawLine>
void DrawPageWithQt(benchmark::State& state, const QStringList& lines, DrawLine drawLine)
{
    static const BenchStory fontSource;
    QImage image = BaselineImage();
    const QFont font = BaseFont(fontSource);
    const QFontMetricsF metrics(font, &image);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        double y = 0;
        for (const QString& line : lines) {
            drawLine(painter, metrics, line, y + metrics.ascent());
            y += metrics.height();
        }
    }
}

// Each line drawn whole by one drawText.
inline void DrawLinesWithQt(benchmark::State& state, const QStringList& lines)
{
    DrawPageWithQt(state, lines, [](QPainter& painter, const QFontMetricsF&, const QString& line, double baseline) {
        painter.drawText(QPointF(0, baseline), line);
    });
}

#include "app/MenuPicture.h"

#include <QImage>
#include <QPainter>

namespace tolve {

namespace {

const QColor Paper { 255, 255, 255 };
const QColor Roll { 192, 192, 192 };
const QColor Ink { 0, 0, 128 };
const QColor Outline { 0, 0, 0 };
const QColor Sky { 0, 255, 255 };
const QColor Hill { 0, 128, 0 };
const QColor Sun { 255, 0, 0 };

} // namespace

QPixmap menuPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    // The sheet, with a roll at its top and bottom.
    painter.setPen(Outline);
    painter.setBrush(Paper);
    painter.drawRect(5, 4, 21, 24);
    painter.setBrush(Roll);
    painter.drawRect(3, 2, 25, 3);
    painter.drawRect(3, 27, 25, 3);

    // A small picture on the page: sky, sun and a hill.
    painter.setPen(Qt::NoPen);
    painter.fillRect(8, 8, 15, 8, Sky);
    painter.setBrush(Sun);
    painter.drawEllipse(18, 9, 3, 3);
    painter.setBrush(Hill);
    painter.drawEllipse(6, 12, 12, 8);
    painter.fillRect(8, 16, 15, 1, Paper);

    // Lines of text below it.
    for (int y : { 19, 22, 25 })
        painter.fillRect(8, y, y == 25 ? 9 : 15, 1, Ink);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace tolve

// The least a Qt program does to show a page of the viewer: one line of
// Japanese text drawn into an image of the page's size and saved. Its peak
// memory is what the renderer's is compared with.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace tolve {


} // namespace tolve

using namespace tolve;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: tolve-bench-minimal OUT.png\n", stderr);
        return 2;
    }
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(16, 32), QStringLiteral("トルヴェへようこそ。"));
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

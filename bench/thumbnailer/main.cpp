// The least a Qt program does to make a story's thumbnail: the story read
// and decoded from code page 932, the text lines of its first page drawn
// with drawText in the base font on a page of 640 x 480, the page shrunk
// into the thumbnail's square and saved as PNG with Qt's defaults. What
// the renderer's thumbnail costs is compared with it.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringDecoder>
#include <QStringList>
#include <cstdio>

namespace {

// A first page's text: its lines up to the page's end, without comments
// and command lines.
QStringList firstPageText(const QString& story)
{
    QStringList text;
    for (const QString& line : story.split(QStringLiteral("\r\n"))) {
        if (line == QStringLiteral("//"))
            break;
        if (!line.startsWith(u';') && !line.contains(u'=') && line != QStringLiteral("cls"))
            text.append(line);
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: tolve-bench-thumbnailer STORY OUT.png SIDE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QStringDecoder decode("Shift_JIS");
    const QString story = decode(file.readAll());
    QImage page(640, 480, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        double y = 16 + painter.fontMetrics().ascent();
        for (const QString& line : firstPageText(story)) {
            painter.drawText(QPointF(32, y), line);
            y += 16;
        }
    }
    const int side = QString::fromLocal8Bit(argv[3]).toInt();
    const QImage thumbnail = page.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return thumbnail.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}

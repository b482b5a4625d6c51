#include "BenchFixture.h"

#include "drawing/FixedScreen.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <fcntl.h>
#include <sys/stat.h>

namespace tolve {

namespace {

HeadlessSetup atRatio(double devicePixelRatio, bool keepPages)
{
    HeadlessSetup setup;
    setup.devicePixelRatio = devicePixelRatio;
    setup.caches.keepPages = keepPages;
    return setup;
}

} // namespace

BenchStory::BenchStory(double devicePixelRatio, bool keepPages)
    : viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(640, 480), QString(), atRatio(devicePixelRatio, keepPages))
{
}

QString BenchStory::write(const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

void BenchStory::setStory(const QByteArray& bytes)
{
    session.relocateStory(write(QStringLiteral("story.tlv"), bytes));
    ageFiles();
}

void BenchStory::ageFiles()
{
    // Stories on disk are old; files written a moment ago are not trusted by
    // the viewer's caches, which would measure a case no reader meets.
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(past, QFileDevice::FileModificationTime);
    }
    // A folder cannot be opened as a file; utime through Qt needs a handle,
    // so the folder's own time is set with the system call.
    const QByteArray native = QFile::encodeName(dir.path());
    const struct timespec times[2] = { { past.toSecsSinceEpoch(), 0 }, { past.toSecsSinceEpoch(), 0 } };
    ::utimensat(AT_FDCWD, native.constData(), times, 0);
}

void BenchStory::turn()
{
    viewer.turn();
}

void BenchStory::forgetPictures()
{
    viewer.session().forgetPictures();
}

WarmStory::WarmStory(const QByteArray& story)
{
    bench.setStory(story);
    bench.turn();
}

QByteArray makeBitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 3) & 255, (y * 5) & 255, ((x + y) * 7) & 255));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QStringList japaneseLines(int count, int length)
{
    static const QString pool = QStringLiteral(
        "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
        "ニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを見た。しかもあとで"
        "聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。");
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line;
        for (int j = 0; j < length; ++j)
            line += pool[(i * 7 + j) % pool.size()];
        lines.append(line);
    }
    return lines;
}

QByteArray storyBytes(const QStringList& lines)
{
    QStringEncoder encoder("windows-31j");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

QImage baselineImage()
{
    QImage image(640, 480, QImage::Format_RGB32);
    // 96 DPI, as the page surface carries, so points give the same pixels.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

QFont baseFont(const BenchStory& story)
{
    QFont font(story.session.look().fontName);
    font.setPointSizeF(story.session.state().fontPoints);
    font.setBold(true);
    return font;
}

} // namespace tolve

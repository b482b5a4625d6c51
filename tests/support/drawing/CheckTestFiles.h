/*
 * Writes test files under a temporary folder that goes away with the object; each writer makes the
 * folders above its file and returns the full path.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace tolve {

// A folder of stories, pictures and documents written for one test.
class CheckTestFolder final {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = this->path(name);
        // Lets a name hold subfolders: for "a/b.tlv" the folder a is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    QString writePicture(const QString& name) const
    {
        const QString path = this->path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is named, so the file is a bitmap whatever its extension.
        image.save(path, "BMP");
        return path;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace tolve

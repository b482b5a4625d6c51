#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tolve {

// Whole-file reads and writes for tests that look at the bytes themselves.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Creates or truncates the file; false when not every byte got there.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace tolve

#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace tolve {

// Dates a file back, so that the caches, which distrust stamps of the last
// few seconds, take its size and time as they are. A test that cannot go
// on without the stamp wraps the call in ASSERT_NO_FATAL_FAILURE.
inline void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime)) << path.toStdString();
}

} // namespace tolve

#include "story/DocumentCache.h"

#include "base/LineReader.h"

#include <algorithm>

namespace tolve {

namespace {

// What a line costs held: its characters and the text that holds them.
qint64 heldBytesOf(const QString& line)
{
    return qint64(line.size()) * qint64(sizeof(QChar)) + qint64(sizeof(QString));
}

} // namespace

std::optional<QStringList> DocumentCache::lines(
    const QString& path, const FileStamp& stamp, FileCaches* files, const FolderConfinement* within)
{
    if (const QStringList* kept = m_documents.find(path, stamp))
        return *kept;
    // Every character of the file takes two bytes or more once decoded, but
    // for the three-byte characters of UTF-8, which take two.
    const qint64 budget = m_documents.budget();
    if (std::min(stamp.size, MaxDocumentBytes) / 3 * 2 > budget)
        return std::nullopt;
    LineReader reader(files);
    if (!reader.open(path, 1, within))
        return std::nullopt;
    reader.stopAfter(MaxDocumentBytes);
    QStringList lines;
    qint64 bytes = 0;
    while (std::optional<QString> line = reader.readLine()) {
        bytes += heldBytesOf(*line);
        if (bytes > budget)
            return std::nullopt;
        lines.append(std::move(*line));
    }
    if (reader.failed())
        return std::nullopt;
    m_documents.keep(path, stamp, lines, bytes);
    return lines;
}

} // namespace tolve

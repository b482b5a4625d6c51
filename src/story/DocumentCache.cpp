#include "story/DocumentCache.h"

#include "shell/LineReader.h"

namespace {

// What a line costs held: its characters and the text that holds them.
qint64 HeldBytesOf(const QString& line)
{
    return qint64(line.size()) * qint64(sizeof(QChar)) + qint64(sizeof(QString));
}

} // namespace

std::optional<QStringList> DocumentCache::Lines(const QString& path, const FileStamp& stamp)
{
    const auto found = m_index.find(path);
    if (found != m_index.end()) {
        const auto entry = found.value();
        if (entry->stamp == stamp && !stamp.IsRecent()) {
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return entry->lines;
        }
        Forget(found);
    }

    std::optional<Entry> read = Read(path, stamp);
    if (!read)
        return std::nullopt;
    m_held += read->bytes;
    m_entries.push_front(std::move(*read));
    m_index.insert(path, m_entries.begin());
    Evict();
    return m_entries.front().lines;
}

std::optional<DocumentCache::Entry> DocumentCache::Read(const QString& path, const FileStamp& stamp) const
{
    // Every character of the file takes two bytes or more once decoded, but
    // for the three-byte characters of UTF-8, which take two.
    if (stamp.size / 3 * 2 > m_budget)
        return std::nullopt;
    LineReader reader;
    if (!reader.Open(path))
        return std::nullopt;
    Entry entry { path, stamp, {}, 0 };
    while (std::optional<QString> line = reader.ReadLine()) {
        entry.bytes += HeldBytesOf(*line);
        if (entry.bytes > m_budget)
            return std::nullopt;
        entry.lines.append(std::move(*line));
    }
    return entry;
}

void DocumentCache::Forget(QHash<QString, std::list<Entry>::iterator>::iterator found)
{
    m_held -= found.value()->bytes;
    m_entries.erase(found.value());
    m_index.erase(found);
}

void DocumentCache::Evict()
{
    while (m_held > m_budget && m_entries.size() > 1) {
        const auto last = m_index.find(m_entries.back().path);
        Forget(last);
    }
}

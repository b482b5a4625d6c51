#pragma once

#include "shell/FileStamp.h"

#include <QHash>
#include <QString>
#include <list>
#include <utility>

// What was read from files, kept by path while each file keeps the size and
// modification time it had when it was read; the least recently used go
// first once the bytes held pass the budget. The picture and document
// caches keep their values in one.
template <typename Value>
class StampedCache final {
public:
    explicit StampedCache(qint64 budgetBytes)
        : m_budget(budgetBytes)
    {
    }

    // The value kept for path, now the most recently used, while stamp is
    // the one it was read under and old enough to be trusted; otherwise
    // nothing, and what was kept for path is forgotten.
    const Value* Find(const QString& path, const FileStamp& stamp)
    {
        const auto found = m_index.find(path);
        if (found == m_index.end())
            return nullptr;
        const auto entry = found.value();
        if (entry->stamp == stamp && !stamp.IsRecent()) {
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return &entry->value;
        }
        Forget(found);
        return nullptr;
    }

    // Keeps value, which holds bytes, for path; a value larger than the
    // whole budget is not kept.
    void Keep(const QString& path, const FileStamp& stamp, Value value, qint64 bytes)
    {
        if (const auto found = m_index.find(path); found != m_index.end())
            Forget(found);
        if (bytes > m_budget)
            return;
        m_entries.push_front(Entry { path, stamp, std::move(value), bytes });
        m_index.insert(path, m_entries.begin());
        m_held += bytes;
        while (m_held > m_budget && m_entries.size() > 1)
            Forget(m_index.find(m_entries.back().path));
    }

    qint64 Budget() const { return m_budget; }
    qint64 HeldBytes() const { return m_held; }
    int Count() const { return int(m_entries.size()); }

private:
    struct Entry final {
        QString path;
        FileStamp stamp;
        Value value;
        qint64 bytes = 0;
    };
    using Index = QHash<QString, typename std::list<Entry>::iterator>;

    void Forget(typename Index::iterator found)
    {
        m_held -= found.value()->bytes;
        m_entries.erase(found.value());
        m_index.erase(found);
    }

    qint64 m_budget;
    qint64 m_held = 0;
    std::list<Entry> m_entries;
    Index m_index;
};

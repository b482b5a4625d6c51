#pragma once

#include "base/FileStamp.h"

#include <QCache>
#include <QString>
#include <utility>

namespace tolve {

// What was read from files, kept by path while each file keeps the stamp it
// had when it was read; the least recently used go first once the bytes
// held pass the budget. The picture and document
// caches keep their values in one.
template <typename Value>
class StampedCache final {
public:
    explicit StampedCache(qint64 budgetBytes)
        : m_entries(qsizetype(budgetBytes))
    {
    }

    // The value kept for path, now the most recently used, while stamp is
    // the one it was read under and old enough to be trusted; otherwise
    // nothing, and what was kept for path is forgotten. The value stays
    // valid until the next Keep.
    const Value* find(const QString& path, const FileStamp& stamp)
    {
        const Entry* entry = m_entries.object(path);
        if (!entry)
            return nullptr;
        if (entry->stamp == stamp && !stamp.isRecent())
            return &entry->value;
        m_entries.remove(path);
        return nullptr;
    }

    // Keeps value, which holds bytes, for path; a value larger than the
    // whole budget is not kept.
    void keep(const QString& path, const FileStamp& stamp, Value value, qint64 bytes)
    {
        m_entries.remove(path);
        if (bytes > budget())
            return;
        m_entries.insert(path, new Entry { stamp, std::move(value) }, qsizetype(bytes));
    }

    qint64 budget() const { return m_entries.maxCost(); }
    qint64 heldBytes() const { return m_entries.totalCost(); }
    int count() const { return int(m_entries.count()); }

private:
    struct Entry final {
        FileStamp stamp;
        Value value;
    };

    QCache<QString, Entry> m_entries;
};

} // namespace tolve

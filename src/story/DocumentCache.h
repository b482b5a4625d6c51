#pragma once

#include "shell/FileStamp.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <list>
#include <optional>

// Text documents read for "doc=", kept between lines and page turns, so a
// story that names one document on many lines reads and decodes it once. An
// entry is used only while the file keeps its size and modification time;
// the least recently used go first once the text held passes the budget.
class DocumentCache final {
public:
    explicit DocumentCache(qint64 budgetBytes = qint64(32) << 20)
        : m_budget(budgetBytes)
    {
    }

    // The lines of an existing document, read as the story reader reads
    // lines or taken from the cache, given the stamp its caller read while
    // finding the file. Nothing when the file cannot be opened or its text
    // would not fit the budget: such a document is for its caller to read
    // line by line, so that no file makes the viewer hold it whole.
    std::optional<QStringList> Lines(const QString& path, const FileStamp& stamp);

    qint64 HeldBytes() const { return m_held; }
    int Count() const { return int(m_entries.size()); }

private:
    struct Entry final {
        QString path;
        FileStamp stamp;
        QStringList lines;
        qint64 bytes = 0;
    };

    std::optional<Entry> Read(const QString& path, const FileStamp& stamp) const;
    void Forget(QHash<QString, std::list<Entry>::iterator>::iterator found);
    void Evict();

    qint64 m_budget;
    qint64 m_held = 0;
    std::list<Entry> m_entries;
    QHash<QString, std::list<Entry>::iterator> m_index;
};

#pragma once

#include "story/StampedCache.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tolve {

class FileCaches;
class FolderConfinement;

// A document prints its first MaxDocumentBytes at most, up to the last line
// break before them (the whole of a last line that ends the file there),
// however large the file is or claims to be: /proc/self/pagemap claims
// 256 GB.
inline constexpr qint64 MaxDocumentBytes = qint64(16) << 20;

// Text documents read for "doc=", kept between lines and page turns, so a
// story that names one document on many lines reads and decodes it once. An
// entry is used only while the file keeps its stamp (size, times, inode and
// device); the least recently used go first once the text held passes the
// budget.
class DocumentCache final {
public:
    explicit DocumentCache(qint64 budgetBytes = qint64(32) << 20)
        : m_documents(budgetBytes)
    {
    }

    // The lines of an existing document, read as the story reader reads
    // lines or taken from the cache, given the stamp its caller read while
    // finding the file. Nothing when the file cannot be opened or its text
    // would not fit the budget: such a document is for its caller to read
    // line by line, so that no file makes the viewer hold it whole, and
    // when a read fails in it: the lines before the failure are for the
    // caller to read again, and what is kept is whole. Its encoding is
    // decided through files, when given, and it is read within a
    // confinement where given.
    std::optional<QStringList> lines(const QString& path, const FileStamp& stamp, FileCaches* files = nullptr,
        const FolderConfinement* within = nullptr);

    qint64 heldBytes() const { return m_documents.heldBytes(); }
    int count() const { return m_documents.count(); }

private:
    StampedCache<QStringList> m_documents;
};

} // namespace tolve

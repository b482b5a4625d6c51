#pragma once

#include "base/FileStamp.h"
#include "base/FolderListings.h"
#include "base/TextEncoding.h"

#include <QCache>
#include <QString>
#include <optional>

namespace tolve {

// What looking at files keeps from one look to the next, for the run of its
// owner (the viewer window, the headless viewer, the check tool): the folder
// listings that find legacy names regardless of letter case, and the
// encoding each text file was found to have. The owner hands it to the path
// lookups and encoding decisions of its run, which keep what they learn in
// it; given none, they keep nothing. So nothing learnt outlives the run that
// learnt it, and two runs at once never see each other's.
class FileCaches final {
public:
    explicit FileCaches(int maxFolders = 64, qint64 maxFolderBytes = qint64(16) << 20);
    FileCaches(const FileCaches&) = delete;
    FileCaches& operator=(const FileCaches&) = delete;

    // One page turn of the owner's run. A folder too large to keep among
    // the listings is listed once while it lasts, however many of the
    // page's names it is asked for; at its end that listing is let go, so
    // the memory it took is not held while the reader reads the page.
    class Turn final {
    public:
        explicit Turn(FileCaches* caches)
            : m_caches(caches)
        {
        }
        ~Turn()
        {
            if (m_caches)
                m_caches->folders().letGoOfLarge();
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        FileCaches* m_caches = nullptr;
    };

    FolderListings& folders() { return m_folders; }
    const FolderListings& folders() const { return m_folders; }

    // The encoding found for path while stamp still describes the file.
    std::optional<TextEncoding> knownEncoding(const QString& path, const FileStamp& stamp) const;
    void keepEncoding(const QString& path, const FileStamp& stamp, TextEncoding encoding);

private:
    struct EncodingDecision final {
        FileStamp stamp;
        TextEncoding encoding = TextEncoding::Cp932;
    };

    FolderListings m_folders;
    // Decisions are small; the bound only keeps a story naming endless
    // different files from growing it without end.
    QCache<QString, EncodingDecision> m_encodings { 4096 };
};

} // namespace tolve

#pragma once

#include "base/FileStamp.h"
#include "base/FolderListings.h"
#include "base/TextEncoding.h"

#include <QCache>
#include <QString>
#include <optional>

// What looking at files keeps from one look to the next, for the run of its
// owner (the viewer window, the headless viewer, the check tool): the folder
// listings that find legacy names regardless of letter case, and the
// encoding each text file was found to have. While one is alive, path
// lookups and encoding decisions keep what they learn in it (the newest,
// when several are); with none alive they keep nothing, so nothing learnt
// outlives the run that learnt it.
class FileCaches final {
public:
    explicit FileCaches(int maxFolders = 64, qint64 maxFolderBytes = qint64(16) << 20);
    ~FileCaches();
    FileCaches(const FileCaches&) = delete;
    FileCaches& operator=(const FileCaches&) = delete;

    // The one in use, or null.
    static FileCaches* Current();

    FolderListings& Folders() { return m_folders; }
    const FolderListings& Folders() const { return m_folders; }

    // The encoding found for path while stamp still describes the file.
    std::optional<TextEncoding> KnownEncoding(const QString& path, const FileStamp& stamp) const;
    void KeepEncoding(const QString& path, const FileStamp& stamp, TextEncoding encoding);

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

/*
 * Remembers each text file's encoding with the stamp it was decided under, and answers only while
 * that stamp matches.
 */
#include "base/FileCaches.h"

namespace tolve {

FileCaches::FileCaches(int maxFolders, qint64 maxFolderBytes)
    : m_folders(maxFolders, maxFolderBytes)
{
}

std::optional<TextEncoding> FileCaches::knownEncoding(const QString& path, const FileStamp& stamp) const
{
    const EncodingDecision* found = m_encodings.object(path);
    if (!found || found->stamp != stamp || stamp.isRecent())
        return std::nullopt;
    return found->encoding;
}

void FileCaches::keepEncoding(const QString& path, const FileStamp& stamp, TextEncoding encoding)
{
    // The cache owns the new decision and deletes the one it replaces.
    m_encodings.insert(path, new EncodingDecision { stamp, encoding });
}

} // namespace tolve

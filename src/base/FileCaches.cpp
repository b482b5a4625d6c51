#include "base/FileCaches.h"

#include <algorithm>
#include <vector>

namespace {

// The owners alive, the newest last; they need not end in the order they
// began (a window closed after the next one opened).
std::vector<FileCaches*>& Alive()
{
    static std::vector<FileCaches*> alive;
    return alive;
}

} // namespace

FileCaches::FileCaches(int maxFolders, qint64 maxFolderBytes)
    : m_folders(maxFolders, maxFolderBytes)
{
    Alive().push_back(this);
}

FileCaches::~FileCaches()
{
    std::erase(Alive(), this);
}

FileCaches* FileCaches::Current()
{
    return Alive().empty() ? nullptr : Alive().back();
}

std::optional<TextEncoding> FileCaches::KnownEncoding(const QString& path, const FileStamp& stamp) const
{
    const EncodingDecision* found = m_encodings.object(path);
    if (!found || found->stamp != stamp || stamp.IsRecent())
        return std::nullopt;
    return found->encoding;
}

void FileCaches::KeepEncoding(const QString& path, const FileStamp& stamp, TextEncoding encoding)
{
    m_encodings.insert(path, new EncodingDecision { stamp, encoding });
}

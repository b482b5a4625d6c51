#include "base/FolderListings.h"

#include "base/CaseFold.h"
#include "base/FolderEntries.h"
#include "base/NativePath.h"
#include "base/TextEncoding.h"

#include <algorithm>
#include <utility>

namespace tolve {

namespace {

// What one name costs in a listing: the name and its folded key, the hash
// node and the list around them.
qint64 bytesOf(const QString& name)
{
    return qint64(name.size()) * 4 + 96;
}

// Code page 932 bytes may form valid UTF-8 as well ("ﾃｽ" is C3 BD, which
// reads as "ý"), so a name unpacked from a Windows archive can read as
// UTF-8 nobody wrote. Such a name is found by its code page 932 reading
// too. A name in ASCII has no other reading, one that is no UTF-8 is read
// as code page 932 already, and bytes that are no code page 932 give none.
QString cp932ReadingOf(const QString& name)
{
    if (holdsForeignBytes(name))
        return {};
    const QByteArray bytes = nativePath(name);
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return {};
    const QString reading = decodeText(bytes, TextEncoding::Cp932);
    if (reading.contains(QChar::ReplacementCharacter) || holdsForeignBytes(reading))
        return {};
    return reading;
}

} // namespace

std::shared_ptr<const FolderListing> FolderListing::read(const QString& folder, const FileStamp& stamp)
{
    auto listing = std::make_shared<FolderListing>();
    listing->stamp = stamp;
    std::optional<QStringList> names = readFolderNames(folder);
    if (!names)
        return listing;
    // In name order, so that of several names that differ only in case the
    // same one is taken every time, whatever order the folder keeps.
    names->sort();
    for (const QString& name : *names) {
        listing->byFoldedName[keyOf(name)].append(name);
        listing->bytes += bytesOf(name);
    }
    // After every name's own reading, so that a name read as it is comes
    // before one that matches only by its code page 932 reading.
    for (const QString& name : *names) {
        const QString reading = cp932ReadingOf(name);
        if (reading.isEmpty())
            continue;
        QStringList& matching = listing->byFoldedName[keyOf(reading)];
        if (!matching.contains(name)) {
            matching.append(name);
            listing->bytes += bytesOf(name);
        }
    }
    return listing;
}

QString FolderListing::keyOf(const QString& name)
{
    return foldCase(readablePath(name));
}

FolderListings::FolderListings(int maxFolders, qint64 maxBytes)
    : m_maxFolders(maxFolders)
    , m_maxBytes(maxBytes)
{
}

std::shared_ptr<const FolderListing> FolderListings::find(const QString& folder, const FileStamp& stamp)
{
    const auto found = m_index.constFind(folder);
    if (found == m_index.cend()) {
        if (!m_large.listing || m_large.folder != folder)
            return nullptr;
        if (m_large.listing->stamp != stamp || stamp.isRecent()) {
            letGoOfLarge();
            return nullptr;
        }
        return m_large.listing;
    }
    const auto entry = found.value();
    if (entry->listing->stamp != stamp || stamp.isRecent()) {
        forget(entry);
        return nullptr;
    }
    m_entries.splice(m_entries.begin(), m_entries, entry);
    return entry->listing;
}

void FolderListings::keep(const QString& folder, std::shared_ptr<const FolderListing> listing)
{
    ++m_reads;
    if (const auto found = m_index.constFind(folder); found != m_index.cend())
        forget(found.value());
    if (m_large.folder == folder)
        letGoOfLarge();
    if (!listing->stamp.exists || listing->stamp.isRecent())
        return;
    // Larger than the whole budget: held apart, until the turn is over.
    if (listing->bytes > m_maxBytes) {
        m_large = Entry { folder, std::move(listing) };
        return;
    }
    m_held += listing->bytes;
    m_entries.push_front(Entry { folder, std::move(listing) });
    m_index.insert(folder, m_entries.begin());
    evict();
}

void FolderListings::letGoOfLarge()
{
    m_large = {};
}

void FolderListings::forget(std::list<Entry>::iterator entry)
{
    m_held -= entry->listing->bytes;
    m_index.remove(entry->folder);
    m_entries.erase(entry);
}

void FolderListings::evict()
{
    while (!m_entries.empty() && (m_held > m_maxBytes || int(m_entries.size()) > m_maxFolders))
        forget(std::prev(m_entries.end()));
}

} // namespace tolve

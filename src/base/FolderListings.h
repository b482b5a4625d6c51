#pragma once

#include "base/FileStamp.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <list>
#include <memory>

namespace tolve {

// A folder's entries by their names folded for comparison regardless of
// letter case (a name that is not UTF-8 by its code page 932 reading; one
// that is UTF-8 by that reading too, where it has one).
struct FolderListing final {
    FileStamp stamp;
    // Every entry of each folded name, in name order: first those whose
    // own reading folds to it, then those whose code page 932 reading does.
    QHash<QString, QStringList> byFoldedName;
    // Roughly what the listing holds in memory.
    qint64 bytes = 0;

    static std::shared_ptr<const FolderListing> read(const QString& folder, const FileStamp& stamp);
    // The key under which name is found in byFoldedName.
    static QString keyOf(const QString& name);
};

// Listings kept between lookups: legacy stories name every picture in upper
// case, and listing the folder at every page turn would cost more than
// drawing the picture. A listing is used while its folder keeps its stamp;
// the least recently used go first once there are more folders or more
// bytes than allowed, so no story can make the cache grow without bound.
// A folder larger than the whole budget is not kept among them, but its
// listing, which had to be read whole anyway, is held apart until
// letGoOfLarge: a page naming many missing files in a folder of hundreds of
// thousands of entries lists it once instead of once a name.
// FileCaches holds the set path lookups keep their listings in.
class FolderListings final {
public:
    FolderListings(int maxFolders, qint64 maxBytes);
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // The kept listing of folder (a cleaned absolute path) while stamp still
    // describes it, or null.
    std::shared_ptr<const FolderListing> find(const QString& folder, const FileStamp& stamp);
    // Takes a listing just read for folder.
    void keep(const QString& folder, std::shared_ptr<const FolderListing> listing);
    // Drops the listing held apart for being larger than the budget.
    void letGoOfLarge();

    // The listings kept within the budget and what they hold; the large one
    // held apart counts in neither.
    int count() const { return int(m_entries.size()); }
    qint64 heldBytes() const { return m_held; }
    // How many listings were read for these caches, all of them.
    qint64 reads() const { return m_reads; }

private:
    struct Entry final {
        QString folder;
        std::shared_ptr<const FolderListing> listing;
    };

    void forget(std::list<Entry>::iterator entry);
    void evict();

    int m_maxFolders;
    qint64 m_maxBytes;
    qint64 m_held = 0;
    qint64 m_reads = 0;
    std::list<Entry> m_entries;
    QHash<QString, std::list<Entry>::iterator> m_index;
    Entry m_large;
};

} // namespace tolve

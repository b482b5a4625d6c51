#include "base/Paths.h"

#include "base/FileCaches.h"
#include "base/FileStamp.h"
#include "base/FolderListings.h"
#include "base/NativePath.h"
#include "base/TextEncoding.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace tolve {

namespace {

bool isCp932LeadByte(int byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A name unpacked from a Windows archive keeps its code page 932 bytes, and
// the second byte of many of its characters is that of "\": "ソ" is 83 5C,
// "表" 95 5C. Such a "\" follows a kept lead byte that begins a character.
// Every byte of a run of lead bytes but the last may be a trail byte as
// well, so the run is counted back to its start, which a byte that can only
// end a character marks: an odd run ends in a lead byte.
bool isSeparatorAt(QStringView path, qsizetype i)
{
    const QChar c = path[i];
    if (c == u'/')
        return true;
    if (c != u'\\')
        return false;
    qsizetype leads = 0;
    for (qsizetype j = i - 1; j >= 0 && isCp932LeadByte(keptByteOf(path[j])); --j)
        ++leads;
    return leads % 2 == 0;
}

// The current directory as the system names it, every byte kept.
QString currentFolder()
{
    QByteArray native(4096, Qt::Uninitialized);
    while (!::getcwd(native.data(), size_t(native.size()))) {
        if (errno != ERANGE)
            return QStringLiteral(".");
        native.resize(native.size() * 2);
    }
    return pathFromNative(native.constData());
}

// The listings one lookup has read. Within a lookup a folder is listed once
// at most, however its path is spelt and however young its stamp, so a path
// that goes back and forth between folders costs one listing per folder.
// What it lists is kept in the caches it was given, for later lookups of
// the same run; without them, only for itself.
class Lookup final {
public:
    explicit Lookup(FileCaches* caches)
        : m_caches(caches)
    {
    }

    const FolderListing& listingOf(const QString& folder, const FileStamp& stamp)
    {
        const QString key = keyOf(folder);
        if (const auto known = m_read.constFind(key); known != m_read.cend())
            return **known;
        return **m_read.insert(key, keptOrRead(folder, key, stamp));
    }

    // The entry of folder that is named component, exactly or, failing
    // that, regardless of letter case. Empty when there is none.
    QString matchComponent(const QString& folder, const QString& component)
    {
        const QString exact = folder.isEmpty() ? component : folder + component;
        if (stampOf(exact).exists)
            return component;
        return listingOf(folder, stampOf(folder)).byFoldedName.value(FolderListing::keyOf(component)).value(0);
    }

private:
    std::shared_ptr<const FolderListing> keptOrRead(const QString& folder, const QString& key, const FileStamp& stamp)
    {
        if (!m_caches)
            return FolderListing::read(folder, stamp);
        if (std::shared_ptr<const FolderListing> kept = m_caches->folders().find(key, stamp))
            return kept;
        std::shared_ptr<const FolderListing> listing = FolderListing::read(folder, stamp);
        m_caches->folders().keep(key, listing);
        return listing;
    }

    // One key for every spelling of a folder: "/x/./" and "/x/y/../" are
    // "/x".
    static QString keyOf(const QString& folder)
    {
        if (folder.startsWith(u'/'))
            return QDir::cleanPath(folder);
        return QDir::cleanPath(currentFolder() + u'/' + folder);
    }

    FileCaches* m_caches = nullptr;
    QHash<QString, std::shared_ptr<const FolderListing>> m_read;
};

} // namespace

bool hasSeparator(QStringView path)
{
    return lastSeparator(path) >= 0;
}

qsizetype lastSeparator(QStringView path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparatorAt(path, i))
            return i;
    }
    return -1;
}

QString withTrailingSeparator(const QString& folder)
{
    if (!folder.isEmpty() && isSeparatorAt(folder, folder.size() - 1))
        return folder;
    return folder + u'/';
}

QString withSlashes(QStringView path)
{
    QString slashed = path.toString();
    for (qsizetype i = 0; i < slashed.size(); ++i) {
        if (slashed[i] == u'\\' && isSeparatorAt(path, i))
            slashed[i] = u'/';
    }
    return slashed;
}

namespace {

// Walks the path a component at a time. "." and ".." are taken by their
// names, as Windows takes them: ".." drops the folder reached so far, so a
// path that wanders through them stays short and names each folder once.
// Above the start of a relative path ".." is kept.
QString resolveComponents(Lookup& lookup, const QString& normalized)
{
    const bool absolute = normalized.startsWith(u'/');
    const QStringList components = normalized.split(u'/', Qt::SkipEmptyParts);
    QStringList resolved;
    const auto folderSoFar = [&] {
        const QString joined = resolved.join(u'/');
        if (resolved.isEmpty())
            return absolute ? QStringLiteral("/") : QString();
        return (absolute ? u'/' + joined : joined) + u'/';
    };
    qsizetype climbs = 0;
    for (const QString& component : components) {
        if (component == u".")
            continue;
        if (component == u"..") {
            if (resolved.size() > climbs) {
                resolved.removeLast();
            } else if (!absolute) {
                resolved << component;
                ++climbs;
            }
            continue;
        }
        const QString matched = lookup.matchComponent(folderSoFar(), component);
        if (matched.isEmpty())
            return {};
        resolved << matched;
    }
    if (resolved.isEmpty())
        return absolute ? QStringLiteral("/") : QStringLiteral(".");
    const QString joined = resolved.join(u'/');
    return absolute ? u'/' + joined : joined;
}

} // namespace

namespace {

// A path as it exists on disk, with the stamp read to find it.
struct ExistingEntry final {
    QString path;
    FileStamp stamp;
};

ExistingEntry existing(const QString& path)
{
    const FileStamp stamp = stampOf(path);
    if (!stamp.exists)
        return {};
    return { path, stamp };
}

ExistingEntry locateExistingPath(const QString& path, FileCaches* caches)
{
    if (path.isEmpty())
        return {};
    const QString normalized = withSlashes(path);
    Lookup lookup(caches);
    if (ExistingEntry exact = existing(normalized); !exact.path.isEmpty())
        return exact;

    // Usually only the file name differs in case and its folder exists as
    // written: one look into that folder is enough.
    const qsizetype slash = normalized.lastIndexOf(u'/');
    if (slash > 0 && slash + 1 < normalized.size()) {
        const QString folder = normalized.left(slash + 1);
        const FileStamp folderStamp = stampOf(folder);
        if (folderStamp.isFolder) {
            const QString name = normalized.sliced(slash + 1);
            if (name == u"." || name == u"..")
                return {};
            const FolderListing& listing = lookup.listingOf(folder, folderStamp);
            const QString matched = listing.byFoldedName.value(FolderListing::keyOf(name)).value(0);
            return matched.isEmpty() ? ExistingEntry {} : existing(folder + matched);
        }
    }
    const QString resolved = resolveComponents(lookup, normalized);
    return resolved.isEmpty() ? ExistingEntry {} : existing(resolved);
}

ExistingEntry locateExistingFile(const QString& path, FileCaches* caches)
{
    // A device, FIFO or socket (or a link to one) reads as missing: opening
    // it could wait forever or never reach an end.
    ExistingEntry found = locateExistingPath(path, caches);
    return found.stamp.isRegular ? found : ExistingEntry {};
}

StoryReference reference(ExistingEntry found, bool onlyUnderStoryFolder)
{
    if (found.path.isEmpty())
        return {};
    return { std::move(found.path), onlyUnderStoryFolder, found.stamp };
}

} // namespace

QString resolveExistingPath(const QString& path, FileCaches* caches)
{
    return locateExistingPath(path, caches).path;
}

QString resolveExistingFile(const QString& path, FileCaches* caches)
{
    return locateExistingFile(path, caches).path;
}

QString storyFolderOf(const QString& storyPath)
{
    const qsizetype last = lastSeparator(storyPath);
    if (last < 0)
        return {};
    return storyPath.left(last + 1);
}

QString resolveStoryReference(const QString& argument, const QString& storyFolder, FileCaches* caches)
{
    return locateStoryReference(argument, storyFolder, caches).path;
}

StoryReference locateStoryReference(const QString& argument, const QString& storyFolder, FileCaches* caches)
{
    if (argument.isEmpty())
        return {};
    if (!hasSeparator(argument))
        return reference(locateExistingFile(storyFolder + argument, caches), false);
    ExistingEntry fromCurrent = locateExistingFile(argument, caches);
    if (!fromCurrent.path.isEmpty())
        return reference(std::move(fromCurrent), false);
    if (isSeparatorAt(argument, 0))
        return {};
    return reference(locateExistingFile(storyFolder + argument, caches), true);
}

QStringList entriesMatchingIgnoringCase(const QString& folder, const QString& name, FileCaches* caches)
{
    Lookup lookup(caches);
    return lookup.listingOf(folder, stampOf(folder)).byFoldedName.value(FolderListing::keyOf(name));
}

QString displayPath(const QString& path)
{
    return QDir::toNativeSeparators(readablePath(withSlashes(path)));
}

} // namespace tolve

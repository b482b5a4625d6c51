#include "shell/Paths.h"

#include "shell/FileStamp.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace {

bool IsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// A folder's entries by their lower-case names, kept while the folder's
// modification time stays the same: legacy stories name every picture in
// upper case, and listing the folder at every page turn would cost more
// than drawing the picture.
struct FolderListing final {
    FileStamp stamp;
    // Every entry of each lower-case name, in name order.
    QHash<QString, QStringList> byLowerName;
};

const FolderListing& ListingOf(const QString& folder, const FileStamp& stamp)
{
    static QHash<QString, FolderListing> listings;
    const QString key = folder.isEmpty() ? QStringLiteral(".") : folder;
    FolderListing& listing = listings[key.startsWith(u'/') ? key : QDir(key).absolutePath()];
    if (listing.stamp == stamp && stamp.exists && !stamp.IsRecent())
        return listing;
    listing.stamp = stamp;
    listing.byLowerName.clear();
    const QStringList entries = QDir(key).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        listing.byLowerName[entry.toLower()].append(entry);
    return listing;
}

// The entry of folder that is named component, exactly or, failing that,
// regardless of letter case. Empty when there is none.
QString MatchComponent(const QString& folder, const QString& component)
{
    const QString exact = folder.isEmpty() ? component : folder + component;
    if (StampOf(exact).exists)
        return component;
    return ListingOf(folder, StampOf(folder)).byLowerName.value(component.toLower()).value(0);
}

} // namespace

bool HasSeparator(QStringView path)
{
    return LastSeparator(path) >= 0;
}

qsizetype LastSeparator(QStringView path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsSeparator(path[i]))
            return i;
    }
    return -1;
}

QString WithTrailingSeparator(const QString& folder)
{
    if (!folder.isEmpty() && IsSeparator(folder.back()))
        return folder;
    return folder + u'/';
}

namespace {

QString ResolveComponents(const QString& normalized)
{
    const bool absolute = normalized.startsWith(u'/');
    const QStringList components = normalized.split(u'/', Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& component = components[i];
        QString matched;
        if (component == u"." || component == u"..")
            matched = component;
        else
            matched = MatchComponent(resolved, component);
        if (matched.isEmpty())
            return {};
        resolved += matched;
        if (i + 1 < components.size())
            resolved += u'/';
    }
    return resolved;
}

} // namespace

namespace {

// A path as it exists on disk, with the stamp read to find it.
struct ExistingEntry final {
    QString path;
    FileStamp stamp;
};

ExistingEntry Existing(const QString& path)
{
    const FileStamp stamp = StampOf(path);
    if (!stamp.exists)
        return {};
    return { path, stamp };
}

ExistingEntry LocateExistingPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    if (ExistingEntry exact = Existing(normalized); !exact.path.isEmpty())
        return exact;

    // Usually only the file name differs in case and its folder exists as
    // written: one look into that folder is enough.
    const qsizetype slash = normalized.lastIndexOf(u'/');
    if (slash > 0 && slash + 1 < normalized.size()) {
        const QString folder = normalized.left(slash + 1);
        const FileStamp folderStamp = StampOf(folder);
        if (folderStamp.isFolder) {
            const QString name = normalized.sliced(slash + 1);
            if (name == u"." || name == u"..")
                return {};
            const QString matched = ListingOf(folder, folderStamp).byLowerName.value(name.toLower()).value(0);
            return matched.isEmpty() ? ExistingEntry {} : Existing(folder + matched);
        }
    }
    const QString resolved = ResolveComponents(normalized);
    return resolved.isEmpty() ? ExistingEntry {} : Existing(resolved);
}

ExistingEntry LocateExistingFile(const QString& path)
{
    // A device, FIFO or socket (or a link to one) reads as missing: opening
    // it could wait forever or never reach an end.
    ExistingEntry found = LocateExistingPath(path);
    return found.stamp.isRegular ? found : ExistingEntry {};
}

StoryReference Reference(ExistingEntry found, bool onlyUnderStoryFolder)
{
    if (found.path.isEmpty())
        return {};
    return { std::move(found.path), onlyUnderStoryFolder, found.stamp };
}

} // namespace

QString ResolveExistingPath(const QString& path)
{
    return LocateExistingPath(path).path;
}

QString ResolveExistingFile(const QString& path)
{
    return LocateExistingFile(path).path;
}

QString StoryFolderOf(const QString& storyPath)
{
    const qsizetype last = LastSeparator(storyPath);
    if (last < 0)
        return {};
    return storyPath.left(last + 1);
}

QString ResolveStoryReference(const QString& argument, const QString& storyFolder)
{
    return LocateStoryReference(argument, storyFolder).path;
}

StoryReference LocateStoryReference(const QString& argument, const QString& storyFolder)
{
    if (argument.isEmpty())
        return {};
    if (!HasSeparator(argument))
        return Reference(LocateExistingFile(storyFolder + argument), false);
    ExistingEntry fromCurrent = LocateExistingFile(argument);
    if (!fromCurrent.path.isEmpty())
        return Reference(std::move(fromCurrent), false);
    if (argument.startsWith(u'/') || argument.startsWith(u'\\'))
        return {};
    return Reference(LocateExistingFile(storyFolder + argument), true);
}

QStringList EntriesMatchingIgnoringCase(const QString& folder, const QString& name)
{
    return ListingOf(folder, StampOf(folder)).byLowerName.value(name.toLower());
}

QString DisplayPath(const QString& path)
{
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    return QDir::toNativeSeparators(normalized);
}

#include "shell/Paths.h"

#include "shell/FileStamp.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QStringList>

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

QString ResolveExistingPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    if (StampOf(normalized).exists)
        return normalized;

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
            return matched.isEmpty() ? QString() : folder + matched;
        }
    }
    const QString resolved = ResolveComponents(normalized);
    return !resolved.isEmpty() && StampOf(resolved).exists ? resolved : QString();
}

QString ResolveExistingFile(const QString& path)
{
    const QString resolved = ResolveExistingPath(path);
    if (resolved.isEmpty())
        return {};
    const FileStamp stamp = StampOf(resolved);
    return stamp.exists && !stamp.isFolder ? resolved : QString();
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
        return { ResolveExistingFile(storyFolder + argument), false };
    const QString fromCurrent = ResolveExistingFile(argument);
    if (!fromCurrent.isEmpty())
        return { fromCurrent, false };
    if (argument.startsWith(u'/') || argument.startsWith(u'\\'))
        return {};
    const QString fromStoryFolder = ResolveExistingFile(storyFolder + argument);
    return { fromStoryFolder, !fromStoryFolder.isEmpty() };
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

#pragma once

#include "base/FileStamp.h"
#include "base/Paths.h"

#include <QHash>
#include <QString>

namespace tolve {

class FileCaches;
class FolderConfinement;

// A file a page named, as it was found: where, and with which stamp. A page
// kept from an earlier showing is shown again only while every file it
// named is found again where and as it was then, missing ones included.
struct LocatedFile final {
    QString path;
    FileStamp stamp;

    bool operator==(const LocatedFile&) const = default;
};

// Finds the files a story's lines name, as story references are found: in
// the story's folder, through the run's caches, and none where the
// confinement refuses one, as for a missing name. Every argument it is
// asked for is recorded with what it found, unless it is told not to, so
// that what a page read can be looked at again; within a turn an argument is looked up once, so a page
// that names one file on every line costs a lookup, not one a line.
class FileLocator final {
public:
    // At most this many lookups are remembered, so that no page of millions
    // of names makes the turn hold them all; the record keeps every one.
    static constexpr qsizetype MaxRemembered = 4096;

    // Whether every file found is recorded: a reading that never looks at
    // what a page read again need not hold it.
    enum class Record { Every, None };

    FileLocator(const QString& storyPath, FileCaches* files, const FolderConfinement* confinement,
        Record record = Record::Every);

    StoryReference locate(const QString& argument);
    // Every file looked up so far, by the argument that named it.
    const QHash<QString, LocatedFile>& located() const { return m_located; }

    FileCaches* files() const { return m_files; }
    const FolderConfinement* confinement() const { return m_confinement; }

private:
    QString m_storyFolder;
    FileCaches* m_files;
    const FolderConfinement* m_confinement;
    Record m_record;
    QHash<QString, StoryReference> m_references;
    QHash<QString, LocatedFile> m_located;
};

} // namespace tolve

#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

// One registered story: the name the user sees and the story's path as the
// list file holds it.
struct StoryEntry final {
    QString name;
    QString path;

    bool operator==(const StoryEntry&) const = default;
};

// The registered stories as the dialogs hold them: the names the user sees
// and the story paths, parallel and in file order. The dialogs' list boxes
// show the names only. The editing steps keep the two lists the same length;
// an index outside the list changes nothing.
struct StoryList final {
    QStringList names;
    QStringList paths;

    qsizetype count() const { return names.size(); }
    bool contains(qsizetype index) const { return index >= 0 && index < count(); }
    // The entry at index, which must be in the list.
    StoryEntry at(qsizetype index) const { return { names[index], paths[index] }; }

    void append(const QString& name, const QString& path);
    void replace(qsizetype index, const QString& name, const QString& path);
    void remove(qsizetype index);
    // Both return the entry's new index, or the old one when it cannot move.
    qsizetype moveUp(qsizetype index);
    qsizetype moveDown(qsizetype index);

    bool operator==(const StoryList&) const = default;
};

} // namespace tolve

#pragma once

#include <QString>
#include <QStringList>

namespace tolve {

// One registered story: the name the user sees and the story's path as the
// list file holds it.
struct StoryEntry final {
    QString Name;
    QString Path;

    bool operator==(const StoryEntry&) const = default;
};

// The registered stories as the dialogs hold them: the names the user sees
// and the story paths, parallel and in file order. The dialogs' list boxes
// show the names only. The editing steps keep the two lists the same length;
// an index outside the list changes nothing.
struct StoryList final {
    QStringList Names;
    QStringList Paths;

    qsizetype Count() const { return Names.size(); }
    bool Contains(qsizetype index) const { return index >= 0 && index < Count(); }
    // The entry at index, which must be in the list.
    StoryEntry At(qsizetype index) const { return { Names[index], Paths[index] }; }

    void Append(const QString& name, const QString& path);
    void Replace(qsizetype index, const QString& name, const QString& path);
    void Remove(qsizetype index);
    // Both return the entry's new index, or the old one when it cannot move.
    qsizetype MoveUp(qsizetype index);
    qsizetype MoveDown(qsizetype index);

    bool operator==(const StoryList&) const = default;
};

} // namespace tolve

#pragma once

#include <QString>
#include <QStringList>

// The registered stories as the dialogs hold them: the names the user sees
// (List1) and the story paths (List2), parallel and in file order. The
// editing steps keep the two lists the same length; an index outside the
// list changes nothing.
struct StoryList final {
    QStringList Names;
    QStringList Paths;

    qsizetype Count() const { return Names.size(); }
    bool Contains(qsizetype index) const { return index >= 0 && index < Count(); }

    void Append(const QString& name, const QString& path);
    void Replace(qsizetype index, const QString& name, const QString& path);
    void Remove(qsizetype index);
    // Both return the entry's new index, or the old one when it cannot move.
    qsizetype MoveUp(qsizetype index);
    qsizetype MoveDown(qsizetype index);

    bool operator==(const StoryList&) const = default;
};

#pragma once

#include <QList>
#include <QString>

namespace tolve {

// One registered story: the name the user sees and the story's path as the
// list file holds it.
struct StoryEntry final {
    QString name;
    QString path;

    bool operator==(const StoryEntry&) const = default;
};

// The registered stories as the dialogs hold them, in file order. The
// dialogs' list boxes show the names only. An index outside the list
// changes nothing.
class StoryList final {
public:
    qsizetype count() const { return m_entries.size(); }
    bool contains(qsizetype index) const { return index >= 0 && index < count(); }
    // The entry at index, which must be in the list.
    const StoryEntry& at(qsizetype index) const { return m_entries[index]; }
    QList<StoryEntry>::const_iterator begin() const { return m_entries.cbegin(); }
    QList<StoryEntry>::const_iterator end() const { return m_entries.cend(); }

    void append(const StoryEntry& entry) { m_entries.append(entry); }
    void replace(qsizetype index, const StoryEntry& entry);
    void remove(qsizetype index);
    // Both return the entry's new index, or the old one when it cannot move.
    qsizetype moveUp(qsizetype index);
    qsizetype moveDown(qsizetype index);

    bool operator==(const StoryList&) const = default;

private:
    QList<StoryEntry> m_entries;
};

} // namespace tolve

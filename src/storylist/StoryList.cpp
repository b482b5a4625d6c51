#include "storylist/StoryList.h"

namespace tolve {

void StoryList::replace(qsizetype index, const StoryEntry& entry)
{
    if (!contains(index))
        return;
    m_entries[index] = entry;
}

void StoryList::remove(qsizetype index)
{
    if (!contains(index))
        return;
    m_entries.removeAt(index);
}

qsizetype StoryList::moveUp(qsizetype index)
{
    if (!contains(index) || index == 0)
        return index;
    m_entries.move(index, index - 1);
    return index - 1;
}

qsizetype StoryList::moveDown(qsizetype index)
{
    if (!contains(index) || index >= count() - 1)
        return index;
    m_entries.move(index, index + 1);
    return index + 1;
}

} // namespace tolve

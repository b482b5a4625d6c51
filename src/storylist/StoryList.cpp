#include "storylist/StoryList.h"

namespace tolve {

void StoryList::Append(const QString& name, const QString& path)
{
    Names.append(name);
    Paths.append(path);
}

void StoryList::Replace(qsizetype index, const QString& name, const QString& path)
{
    if (!Contains(index))
        return;
    Names[index] = name;
    Paths[index] = path;
}

void StoryList::Remove(qsizetype index)
{
    if (!Contains(index))
        return;
    Names.removeAt(index);
    Paths.removeAt(index);
}

qsizetype StoryList::MoveUp(qsizetype index)
{
    if (!Contains(index) || index == 0)
        return index;
    Names.move(index, index - 1);
    Paths.move(index, index - 1);
    return index - 1;
}

qsizetype StoryList::MoveDown(qsizetype index)
{
    if (!Contains(index) || index >= Count() - 1)
        return index;
    Names.move(index, index + 1);
    Paths.move(index, index + 1);
    return index + 1;
}

} // namespace tolve

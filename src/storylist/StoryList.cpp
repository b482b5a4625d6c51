#include "storylist/StoryList.h"

namespace tolve {

void StoryList::append(const QString& name, const QString& path)
{
    names.append(name);
    paths.append(path);
}

void StoryList::replace(qsizetype index, const QString& name, const QString& path)
{
    if (!contains(index))
        return;
    names[index] = name;
    paths[index] = path;
}

void StoryList::remove(qsizetype index)
{
    if (!contains(index))
        return;
    names.removeAt(index);
    paths.removeAt(index);
}

qsizetype StoryList::moveUp(qsizetype index)
{
    if (!contains(index) || index == 0)
        return index;
    names.move(index, index - 1);
    paths.move(index, index - 1);
    return index - 1;
}

qsizetype StoryList::moveDown(qsizetype index)
{
    if (!contains(index) || index >= count() - 1)
        return index;
    names.move(index, index + 1);
    paths.move(index, index + 1);
    return index + 1;
}

} // namespace tolve

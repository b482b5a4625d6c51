/*
 * Turns the names on a story's lines into files and remembers the answers, missing files included,
 * so a repeated name need not be looked up again.
 */
#include "story/FileLocator.h"

#include "base/FolderConfinement.h"

namespace tolve {

FileLocator::FileLocator(
    const QString& storyPath, FileCaches* files, const FolderConfinement* confinement, Record record)
    : m_storyFolder(storyFolderOf(storyPath))
    , m_files(files)
    , m_confinement(confinement)
    , m_record(record)
{
}

StoryReference FileLocator::locate(const QString& argument)
{
    if (const auto known = m_references.constFind(argument); known != m_references.cend())
        return *known;
    StoryReference found = locateStoryReference(argument, m_storyFolder, m_files);
    // Clearing the whole reference makes a refused file look just like a missing one.
    if (m_confinement && !found.path.isEmpty() && !m_confinement->allows(found.path))
        found = {};
    // The first finding stands: a name past MaxRemembered is looked up anew and could be found
    // differently.
    if (m_record == Record::Every && !m_located.contains(argument))
        m_located.insert(argument, LocatedFile { found.path, found.stamp });
    if (m_references.size() < MaxRemembered)
        m_references.insert(argument, found);
    return found;
}

} // namespace tolve

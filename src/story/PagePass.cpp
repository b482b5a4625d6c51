#include "story/PagePass.h"

#include "base/FolderConfinement.h"
#include "base/Paths.h"
#include "base/Screen.h"
#include "story/StorySession.h"

namespace tolve {

PagePass::PagePass(StorySession& storySession, PageHost& pageHost)
    : session(storySession)
    , host(pageHost)
    , twipsPerPixelX(float(pageHost.screen.twipsPerPixelX()))
    , twipsPerPixelY(float(pageHost.screen.twipsPerPixelY()))
    , storyFolder(storyFolderOf(storySession.storyPath()))
{
    computeCells();
}

void PagePass::computeCells()
{
    cellX = twipsPerPixelX * (session.fontSize() / 2);
    cellY = twipsPerPixelY * session.fontSize();
}

StoryReference PagePass::locate(const QString& argument) const
{
    if (const auto known = m_references.constFind(argument); known != m_references.cend())
        return *known;
    StoryReference found = locateStoryReference(argument, storyFolder, session.files());
    if (host.confinement && !found.path.isEmpty() && !host.confinement->allows(found.path))
        found = {};
    if (located && !located->contains(argument))
        located->insert(argument, LocatedFile { found.path, found.stamp });
    if (m_references.size() < MaxRemembered)
        m_references.insert(argument, found);
    return found;
}

} // namespace tolve

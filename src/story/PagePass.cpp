#include "story/PagePass.h"

#include "base/FolderConfinement.h"
#include "base/Paths.h"
#include "base/Screen.h"
#include "story/StorySession.h"

namespace tolve {

PagePass::PagePass(StorySession& storySession, PageHost& pageHost)
    : session(storySession)
    , host(pageHost)
    , tx(float(pageHost.screen.TwipsPerPixelX()))
    , ty(float(pageHost.screen.TwipsPerPixelY()))
    , storyFolder(StoryFolderOf(storySession.storyPath()))
{
    ComputeCells();
}

void PagePass::ComputeCells()
{
    CellX = tx * (session.fontSize() / 2);
    CellY = ty * session.fontSize();
}

StoryReference PagePass::Locate(const QString& argument) const
{
    StoryReference found = LocateStoryReference(argument, storyFolder, session.files());
    if (host.confinement && !found.path.isEmpty() && !host.confinement->Allows(found.path))
        return {};
    return found;
}

} // namespace tolve

#include "story/PagePass.h"

#include "base/FolderConfinement.h"
#include "base/Paths.h"
#include "base/Screen.h"

PagePass::PagePass(ViewerState& viewerState, PageHost& pageHost)
    : state(viewerState)
    , host(pageHost)
    , tx(float(pageHost.screen.TwipsPerPixelX()))
    , ty(float(pageHost.screen.TwipsPerPixelY()))
    , StoryFolder(StoryFolderOf(viewerState.StoryPath))
{
    ComputeCells();
}

void PagePass::ComputeCells()
{
    CellX = tx * (state.FontSize / 2);
    CellY = ty * state.FontSize;
}

StoryReference PagePass::Locate(const QString& argument) const
{
    StoryReference found = LocateStoryReference(argument, StoryFolder, host.files);
    if (host.confinement && !found.path.isEmpty() && !host.confinement->Allows(found.path))
        return {};
    return found;
}

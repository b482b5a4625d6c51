#include "story/PagePass.h"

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

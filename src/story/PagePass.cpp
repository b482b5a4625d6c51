/*
 * Starts a page turn on its own copy of the state and sizes its cells in twips.
 */
#include "story/PagePass.h"

#include "base/Screen.h"
#include "base/Settings.h"

namespace tolve {

PagePass::PagePass(const PageEnvironment& pageEnvironment, const SessionState& startState, Surface& pageSurface,
    LoadedPicture& loadedPicture, FileLocator& locator, RequestedWindow& requestedWindow)
    : environment(pageEnvironment)
    , state(startState)
    , page(pageSurface)
    , load(loadedPicture)
    , files(locator)
    , window(requestedWindow)
    , twipsPerPixelX(float(pageEnvironment.screen.twipsPerPixelX()))
    , twipsPerPixelY(float(pageEnvironment.screen.twipsPerPixelY()))
{
    computeCells();
}

void PagePass::computeCells()
{
    // Cells keep their old size after an override changes the font until this runs again; at 15
    // twips per pixel, size 12 gives 90 by 180.
    const float fontSize = look().fontSize;
    cellX = twipsPerPixelX * (fontSize / 2);
    cellY = twipsPerPixelY * fontSize;
}

} // namespace tolve

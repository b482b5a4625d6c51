/*
 * Sets the state a first page starts from and works out the main window's first place.
 */
#include "story/Startup.h"

#include "base/ViewerState.h"
#include "base/Screen.h"

void PrepareFirstPage(ViewerState& state, const Screen& screen, int colorDepth)
{
    // Pixels to twips to inches to points: size 12 at 15 twips per pixel is 180 twips, or 9
    // points.
    state.FontPoints = float(double(state.FontSize) * screen.TwipsPerPixelX() / 1440 * 72);
    state.PictureTurn = 0;
    state.MorePictures = 0;
    state.LastPicValid = 0;
    state.LastPicRect = PictureRect {};
    state.CharSpacing = 0;
    state.LineSpacing = 0;
    state.PagePos = 1;
    state.PrevPagePos = 1;
    state.ColorDepth = int16_t(colorDepth);
    if (state.Color256 == 1 && state.ColorDepth > 8)
        state.Color256 = 0;
}

FramePlace StartupFramePlace(const ViewerState& state, const Screen& screen)
{
    FramePlace place;
    place.width = float(state.FrameX * screen.TwipsPerPixelX());
    place.height = float(state.FrameY * screen.TwipsPerPixelY());
    if (state.Center != 0) {
        // Half the space left over, which is negative when the frame is wider than the screen.
        place.left = (screen.WidthTwips() - place.width) / 2;
        place.top = (screen.HeightTwips() - place.height) / 2;
    }
    return place;
}

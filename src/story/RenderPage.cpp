#include "story/RenderPage.h"

#include "base/FileCaches.h"
#include "base/LineReader.h"
#include "base/Paths.h"
#include "base/ViewerState.h"
#include "base/Screen.h"
#include "drawing/StoryWindow.h"
#include "drawing/Surface.h"
#include "story/PagePass.h"
#include "story/Pictures.h"
#include "story/RunLine.h"

namespace {

// Removes the picture the previous pass drew in 256-colour mode.
void EraseLastPicture(ViewerState& state, PageHost& host)
{
    if (state.Color256 != 1 || state.LastPicValid != 1)
        return;
    ErasePicture(host.page, state.LastPicRect, float(host.screen.TwipsPerPixelX()),
        float(host.screen.TwipsPerPixelY()));
    state.LastPicValid = 0;
}

} // namespace

PageResult RenderPage(ViewerState& state, PageHost& host)
{
    const FileCaches::Turn turn(host.files);
    if (state.PagePos < 1)
        state.PagePos = 1;
    // A story that went away since it was chosen draws nothing and keeps its
    // place, so the reader can put it back and turn the page again; the page
    // drawn last is still the one on the surface.
    LineReader story(host.files);
    if (!story.Open(state.StoryPath, state.PagePos))
        return PageResult::NotOpened;

    if (state.PageSound == 1)
        host.window.Beep();
    EraseLastPicture(state, host);
    host.page.SetFontName(state.FontName);
    host.page.SetFontSize(state.FontPoints);

    PagePass pass(state, host);
    state.MorePictures = 0;
    state.PrevPagePos = state.PagePos;

    while (!pass.pageEnd) {
        const std::optional<QString> line = story.ReadLine();
        if (!line)
            break;
        RunLine(pass, *line);
    }
    // An error is not the end of the story: were it taken for one, a disk
    // that fails for a moment would send the reader back to the first page.
    if (story.Failed())
        return PageResult::ReadFailed;
    if (!pass.pageEnd)
        pass.restart = true;

    if (state.MorePictures != 0) {
        if (state.PictureTurn < INT16_MAX)
            ++state.PictureTurn;
    } else {
        state.PagePos = pass.restart ? 1 : story.NextOffset();
        state.PictureTurn = 0;
    }
    return PageResult::Drawn;
}

/*
 * Compares two viewers aspect by aspect and names the first one that differs. The table pairs a
 * label with a result for each aspect and is filled completely before the loop looks at it, so the
 * order of its rows decides which difference is named when several exist.
 */
#include "headless/ReadingDifference.h"

#include "headless/HeadlessViewer.h"
#include "story/SurfaceState.h"

namespace tolve {

QString readingDifference(HeadlessViewer& one, HeadlessViewer& other)
{
    const StorySession& a = one.session();
    const StorySession& b = other.session();
    const HeadlessWindow& windowA = one.window();
    const HeadlessWindow& windowB = other.window();
    const struct {
        const char* what;
        bool alike;
    } checks[] = {
        { "the page's pixels", one.page().flushedImage() == other.page().flushedImage() },
        { "the page surface", surfaceStateOf(one.page()) == surfaceStateOf(other.page()) },
        { "the session's state", a.state() == b.state() },
        { "the page position", a.pagePosition() == b.pagePosition() },
        { "the previous page position", a.previousPagePosition() == b.previousPagePosition() },
        { "the printed text", one.printedPage() == other.printedPage() },
        { "the window's place", windowA.left() == windowB.left() && windowA.top() == windowB.top() },
        { "the window's size",
            windowA.widthTwips() == windowB.widthTwips() && windowA.heightTwips() == windowB.heightTwips() },
        { "the window's colour", windowA.backColor() == windowB.backColor() },
    };
    for (const auto& check : checks) {
        if (!check.alike)
            return QString::fromLatin1(check.what);
    }
    // A null string, which also counts as empty, is how callers learn that nothing differs.
    return {};
}

} // namespace tolve

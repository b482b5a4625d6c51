#pragma once

#include "base/FileStamp.h"
#include "story/FileLocator.h"
#include "story/PageWindow.h"
#include "story/PrintedPage.h"

#include <QHash>
#include <QString>

namespace tolve {

enum class PageResult {
    Drawn,
    // The story file could not be opened: nothing was drawn, the page
    // position stayed, and the page drawn last is still on the surface.
    NotOpened,
    // A read failed within the page: the lines read before it were drawn,
    // and the page position and the picture turn stayed, so the next turn
    // reads the same page again.
    ReadFailed,
};

// What a page was read from: the story as it was then, and every file the
// page named, by its argument, as it was found. Whoever follows the story
// for its author looks at these to see the page change.
struct PageSources final {
    FileStamp story;
    QHash<QString, LocatedFile> files;
};

// What one page turn produced. The window is told of its requests, and the
// page's listeners of what it printed, after the turn; a turn that could
// not open its story produced nothing but its result.
struct PageTurn final {
    PageResult result = PageResult::Drawn;
    // In 256-colour mode a page shows one picture a turn: the same page is
    // drawn again at the next turn for the pictures still waiting.
    bool morePictures = false;
    // A read failure to tell the reader of: the first of its story since a
    // page of it was last read whole, so a disk that stays bad is not told
    // again at every turn.
    bool tellReadFailure = false;
    // The page was put up as it was kept from an earlier showing: whole,
    // nothing of the page before it showing through.
    bool shownKept = false;
    PrintedPage printed;
    PageSources sources;
    // What the page asked of the main window, in the order it asked.
    WindowRequests windowRequests;
};

} // namespace tolve

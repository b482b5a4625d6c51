#pragma once

namespace tolve {

enum class PageResult {
    Drawn,
    // The story file could not be opened: nothing was drawn and the page
    // position stayed.
    NotOpened,
    // A read failed within the page: the lines read before it were drawn,
    // and the page position and the picture turn stayed, so the next turn
    // reads the same page again.
    ReadFailed,
};

// What one page turn did.
struct PageTurn final {
    PageResult result = PageResult::Drawn;
    // In 256-colour mode a page shows one picture a turn: the same page is
    // drawn again at the next turn for the pictures still waiting.
    bool morePictures = false;
    // A read failure to tell the reader of: the first of its story since a
    // page of it was last read whole, so a disk that stays bad is not told
    // again at every turn.
    bool tellReadFailure = false;
};

} // namespace tolve

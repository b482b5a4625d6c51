#pragma once

#include "story/FileLocator.h"
#include "story/PrintedPage.h"
#include "story/RequestedWindow.h"
#include "story/SessionState.h"

#include <QHash>
#include <QString>

namespace tolve {

struct Settings;
class Screen;
class Surface;
class LoadedPicture;
class PictureCache;
class DocumentCache;

// What a page pass reads but never changes: the settings the reading
// started from, the display and its screen, and the caches it reads
// pictures and documents through (null for one switched off).
struct PageEnvironment final {
    const Settings& settings;
    const Screen& screen;
    int colorDepth = 0;
    PictureCache* pictures = nullptr;
    DocumentCache* documents = nullptr;
};

// One page turn as it runs, made afresh for every turn: it starts from the
// state the page before left, which its commands change and the session
// takes back as its own once the page is done, and it draws on the page,
// finds its files through the locator and records what it asks of the
// window.
struct PagePass final {
    PagePass(const PageEnvironment& environment, const SessionState& startState, Surface& page,
        LoadedPicture& load, FileLocator& files, RequestedWindow& window);

    // The values the page is drawn with: the settings as the story changed
    // them so far.
    StoryLook look() const { return lookOf(environment.settings, state.overrides); }
    // Cells follow the base font size: twipsPerPixelX x fontSize / 2 across
    // by twipsPerPixelY x fontSize down.
    void computeCells();

    const PageEnvironment& environment;
    SessionState state;
    Surface& page;
    LoadedPicture& load;
    FileLocator& files;
    RequestedWindow& window;
    float twipsPerPixelX;
    float twipsPerPixelY;
    float cellX = 0;
    float cellY = 0;
    float cursorX = 0;
    float cursorY = 0;
    bool continueLine = false;
    // The picture lines met so far; held to the 16-bit range like the
    // state's picture turn it is compared with.
    int pictureIndex = 0;
    bool pageEnd = false;
    bool restart = false;
    // A picture of this page waits for a later turn in 256-colour mode.
    bool morePictures = false;
    // What this pass printed and drew, for the page's listeners.
    PrintedPage printed;
    // The documents found that printed no line this turn, and whether they
    // could be opened: such a document costs its line no second reading.
    QHash<QString, bool> silentDocuments;
    // At most this many documents are remembered, so that no page of
    // millions of names makes the turn hold them all.
    static constexpr qsizetype MaxRemembered = FileLocator::MaxRemembered;

    // A file the page named was there but could not be read whole, or a
    // picture not decoded: the next showing must try it again, so the page
    // is not kept.
    bool readFailed = false;
};

} // namespace tolve

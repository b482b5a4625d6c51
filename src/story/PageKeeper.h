#pragma once

#include "story/KeptPages.h"
#include "story/PageTurn.h"
#include "story/SessionState.h"
#include "story/WatchedSurface.h"

#include <QString>
#include <optional>

namespace tolve {

class FileCaches;
class FolderConfinement;
class KeepablePage;
class LineReader;
class PageWindow;
class Surface;

// Where in a reading a page starts: its story, the byte offset of its first
// line and its picture turn.
struct PagePlace final {
    QString storyPath;
    qint64 offset = 1;
    int pictureTurn = 0;
};

// A kept page put up in place of drawing it, and where the reading stands
// after it.
struct ShownPage final {
    PageTurn turn;
    SessionState stateAfter;
    qint64 nextPosition = 1;
};

// What a page drawn afresh leaves to keep of it.
struct DrawnPage final {
    PageInputs inputs;
    QHash<QString, LocatedFile> files;
    // Whether every file the page read could be read whole: a page that
    // failed to read one must try it again next time.
    bool readWhole = true;
    SessionState stateAfter;
    WindowRequests windowRequests;
    qint64 endOffset = 1;
    qint64 nextPosition = 1;
    const PageTurn& turn;
};

// The finished pages of a reading, kept so that a page that comes round
// again from the same state is put up as it was instead of being drawn. A
// kept page is a promise: it stands for the page now only while everything
// it was drawn from is as it was, its files and the page it drew over
// included, and what it shows, hands on and asks of the window is exactly
// what drawing it again would.
class PageKeeper final {
public:
    // page is the surface the pages are drawn on, images the same page as
    // it keeps its pixels; window is fitted to a kept page's "frame=".
    PageKeeper(Surface& page, KeepablePage& images, PageWindow& window, double twipsPerPixelX, double twipsPerPixelY);
    PageKeeper(const PageKeeper&) = delete;
    PageKeeper& operator=(const PageKeeper&) = delete;

    // The kept page for place put up, where one stands for the page now:
    // its inputs are those of now, and so are its files and the page it
    // drew over, and its bytes of the story can still be read; its files
    // are found as the story's pages find them. None, with nothing changed
    // but how far story was read, where the page must be drawn.
    std::optional<ShownPage> show(const PagePlace& place, const PageInputs& inputs, LineReader& story,
        FileCaches* files, const FolderConfinement* confinement);

    // The surface to draw the page at place on, watched so that the page
    // can be kept with the page it drew over where that shows through.
    Surface& beginDrawing();
    // Keeps the page just drawn on the surface beginDrawing() gave, unless
    // a file it was drawn from changed too lately to be trusted.
    void keepDrawn(const PagePlace& place, DrawnPage drawn);

    const KeptPages& pages() const { return m_pages; }

private:
    // Every file the kept page named is found where and as it was then.
    static bool filesAsThen(const KeptPage& kept, FileLocator files);
    // The page it drew over, where that shows through, is the page now.
    bool drewOverThisPage(KeptPage& kept);
    std::optional<ShownPage> putUp(const PagePlace& place, const KeptPage& kept);

    Surface& m_page;
    KeepablePage& m_images;
    PageWindow& m_window;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    KeptPages m_pages;
    std::optional<WatchedSurface> m_watched;
};

} // namespace tolve

#pragma once

#include "base/FileStamp.h"
#include "base/Settings.h"
#include "story/FileLocator.h"
#include "story/PageTurn.h"
#include "story/PrintedPage.h"
#include "story/SessionState.h"
#include "story/SurfaceState.h"
#include "story/PageWindow.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <list>
#include <utility>

namespace tolve {

// Everything a page turn is drawn from but the files the page names and
// the page it may draw over.
struct PageInputs final {
    FileStamp storyStamp;
    Settings settings;
    SessionState state;
    SurfaceState surface;
    // The window's size, and the scale a "frame=" fits the page to.
    WindowSize window;
    // What placement reads of the screen: a centred "frame=" is put in the
    // middle of its size, and every measure is in its twips per pixel.
    double screenWidth = 0;
    double screenHeight = 0;
    double twipsPerPixelX = 0;
    double twipsPerPixelY = 0;

    bool operator==(const PageInputs&) const = default;
};

// A file a page named, by the argument that named it.
using NamedFile = std::pair<QString, LocatedFile>;

// A finished page and what its turn did, kept to be shown again.
struct KeptPage final {
    PageInputs inputs;
    // Held in a list, which costs what it holds: a hash of one file takes
    // a few kilobytes.
    QList<NamedFile> files;
    // The page drawn over, where the page lets it show; null otherwise.
    QImage previous;
    QImage image;
    SurfaceState surfaceAfter;
    SessionState stateAfter;
    WindowRequests windowRequests;
    // Where the page's last line ended in the story: a kept page is shown
    // only while its bytes can still be read.
    qint64 endOffset = 1;
    qint64 nextPosition = 1;
    // Only a page drawn whole is kept; in 256-colour mode its pictures may
    // still wait.
    bool morePictures = false;
    // What the page printed, heard again when it is shown again.
    PrintedPage printed;
};

// Finished pages kept by the story, the page's offset and its picture turn;
// the least recently shown go first once what they hold passes the budget.
// An entry costs its images, an image two entries share counted once (a
// page that does not clear holds the page before it, which is kept too), a
// page at twice the resolution four times; what it printed and the files it
// named; and a fixed overhead, so that a story of endless tiny pages stays
// within the budget too.
class KeptPages final {
public:
    // What an entry holds besides its images, its printed text and its
    // files: its inputs and states, their settings, its place in the
    // cache, and what the allocator takes for each. Measured, with a little
    // to spare, on a story of 1 x 1 pixel pages: 3.8 KiB.
    static constexpr qint64 EntryBytes = 4096;

    explicit KeptPages(qint64 budgetBytes = qint64(64) << 20)
        : m_budget(budgetBytes)
    {
    }
    KeptPages(const KeptPages&) = delete;
    KeptPages& operator=(const KeptPages&) = delete;

    // The page kept for this place, now the most recently used; null if
    // none. Valid until the next keep() or forget().
    KeptPage* find(const QString& storyPath, qint64 offset, int pictureTurn);
    // A page larger than the whole budget is not kept.
    void keep(const QString& storyPath, qint64 offset, int pictureTurn, KeptPage page);
    void forget(const QString& storyPath, qint64 offset, int pictureTurn);
    // The page drawn over, found the same in other pixels: held as those
    // from now on, so that the next look compares the images' data only.
    void holdPreviousAs(KeptPage& page, const QImage& same);

    // A kept page was shown instead of drawing one.
    void noteShown() { ++m_shown; }
    qint64 shownCount() const { return m_shown; }

    qint64 budget() const { return m_budget; }
    qint64 heldBytes() const { return m_held; }
    int count() const { return int(m_places.size()); }

private:
    struct Entry final {
        QString place;
        KeptPage page;
        // Its cost but for its images, which may be shared.
        qint64 ownBytes = 0;
    };
    using Entries = std::list<Entry>;
    // An image some entries hold, by its data.
    struct HeldImage final {
        int holders = 0;
        qint64 bytes = 0;
    };

    void hold(const QImage& image);
    void letGo(const QImage& image);
    void remove(Entries::iterator entry);
    static qint64 imageBytesOf(const KeptPage& page);

    qint64 m_budget;
    qint64 m_held = 0;
    // The most recently used first.
    Entries m_entries;
    QHash<QString, Entries::iterator> m_places;
    QHash<qint64, HeldImage> m_images;
    qint64 m_shown = 0;
};

} // namespace tolve

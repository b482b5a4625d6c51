#pragma once

#include "base/FileCaches.h"
#include "base/Settings.h"
#include "story/DocumentCache.h"
#include "story/PageKeeper.h"
#include "story/PagePass.h"
#include "story/PageTurn.h"
#include "story/PageWindow.h"
#include "story/PictureCache.h"
#include "story/ReadFailureNotice.h"
#include "story/SessionState.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace tolve {

class FolderConfinement;
class KeepablePage;
class LineReader;
class LoadedPicture;
class PageWindow;
class Screen;
class Surface;

// What a session's pages are drawn on and asked about: the screen's
// metrics, the page surface, the off-screen picture files are loaded into,
// the main window, and which files it may read. The viewer window and the
// headless viewer each supply their own; the caches are the session's.
struct PageHost final {
    const Screen& screen;
    Surface& page;
    LoadedPicture& load;
    PageWindow& window;
    // The page surface as it keeps its pixels, where its pages can be kept:
    // none for one that must see every call, as a traced page must.
    KeepablePage* keepable = nullptr;
    // The folder tree a story's files must lie in; none means any file the
    // reader can read, as a reader who opened the story chose.
    const FolderConfinement* confinement = nullptr;
};

// Whether a turn's drawing reaches the page's pixels: a turn run only to
// reach a later one draws none, so it has no page to keep or to show.
enum class TurnPixels { Drawn, Skipped };

// The caches a session reads through. Each is made for the session and goes
// with it, unless its caller hands in one of its own to keep across
// sessions; a cache switched off keeps nothing, and every turn reads its
// files again.
struct SessionCaches final {
    // Decoded pictures kept between turns.
    bool keepPictures = true;
    PictureCache* sharedPictures = nullptr;
    // Documents read for "doc=" kept between lines and turns.
    bool keepDocuments = true;
    DocumentCache* sharedDocuments = nullptr;
    // Folder listings and encodings, always kept.
    FileCaches* sharedFiles = nullptr;
    // Finished pages kept, so a page that comes round again from the same
    // state is shown as it was instead of being drawn, where the host's
    // page can keep them; always the session's own.
    bool keepPages = true;
};

// The reading of one story: the settings it started from, what the story
// changed of them, where it is, and what a page turn keeps for the next.
// The viewer window, the headless viewer and through it the tools, tests,
// benchmarks and fuzzers each hold one and turn its pages through it.
class StorySession final {
public:
    // Starts at the first page of storyPath: the base font in points from
    // the settings' size, no spacing, no picture bookkeeping, and 256-colour
    // mode only where the display has colorDepth bits per pixel or fewer.
    StorySession(const Settings& settings, const QString& storyPath, PageHost host, int colorDepth,
        const SessionCaches& caches = {});
    // A copy would read through the caches this session made and lose them
    // with it.
    StorySession(const StorySession&) = delete;
    StorySession& operator=(const StorySession&) = delete;

    // Draws the page that starts at the page position and moves the position
    // to where the next page starts, or keeps it while pictures wait. Reads
    // the story from the page position only, so a turn late in a large
    // story costs what one near its start does.
    PageTurn turnPage(TurnPixels pixels = TurnPixels::Drawn);

    const QString& storyPath() const { return m_storyPath; }
    // The same story found again under its resolved name; the reading goes on
    // where it stands.
    void relocateStory(const QString& path) { m_storyPath = path; }
    // Another story, from its first page, even the one shown now.
    void openStory(const QString& path);
    // The same story from its first page, as a reader who has just opened
    // it finds it: nothing a page left stays, but the caches and the pages
    // kept to show again do.
    void restart();

    // Byte offsets are 1-based. They are 64-bit so that a story larger than
    // 2 GiB cannot wrap them.
    qint64 pagePosition() const { return m_pagePosition; }
    qint64 previousPagePosition() const { return m_previousPagePosition; }
    void setPagePosition(qint64 position) { m_pagePosition = position; }
    void rewindToShownPage() { m_pagePosition = m_previousPagePosition; }

    // The settings as read or last confirmed.
    const Settings& settings() const { return m_settings; }
    // The settings as the options dialog shows them: with what the story
    // changed.
    Settings shownSettings() const;
    // Settings the reader confirmed: they replace what the story changed of
    // them too. The base font's points stay until a story sets its size.
    void takeSettings(const Settings& settings);

    // All that one page leaves for the next.
    const SessionState& state() const { return m_state; }
    // Goes on from the state another reading of the story stands at, as a
    // reading run beside it to compare turn by turn does.
    void continueFrom(const SessionState& state) { m_state = state; }

    // The values the pages are drawn with now.
    StoryLook look() const { return lookOf(m_settings, m_state.overrides); }
    int colorDepth() const { return m_colorDepth; }

    // Null for a cache switched off.
    PictureCache* pictures() const { return m_pictures; }
    DocumentCache* documents() const { return m_documents; }
    // Null where pages are not kept.
    const PageKeeper* keptPages() const { return m_keeper.get(); }
    // Never null: the run's path lookups and the dialogs it opens keep what
    // they learn here.
    FileCaches* files() { return m_files; }
    // Goes on with an empty picture cache of its own, as a first showing
    // finds it; nothing where pictures are not kept.
    void forgetPictures();
    // What a page pass of this session reads but never changes.
    PageEnvironment environment() const;
    // The locator of this session's story's files, made afresh for a turn.
    FileLocator locator(FileLocator::Record record = FileLocator::Record::Every);

private:
    SessionState startState() const;
    PageTurn drawPage(TurnPixels pixels);
    PageInputs inputsNow(const FileStamp& storyStamp) const;
    PageTurn drawAndKeep(LineReader& story, PageInputs inputs, PageKeeper* keeper);

    // The caches this session made; the pointers are those it reads
    // through, its own or its caller's.
    std::unique_ptr<FileCaches> m_ownFiles;
    std::unique_ptr<PictureCache> m_ownPictures;
    std::unique_ptr<DocumentCache> m_ownDocuments;
    FileCaches* m_files = nullptr;
    PictureCache* m_pictures = nullptr;
    DocumentCache* m_documents = nullptr;
    Settings m_settings;
    SessionState m_state;
    QString m_storyPath;
    PageHost m_host;
    std::unique_ptr<PageKeeper> m_keeper;
    qint64 m_pagePosition = 1;
    qint64 m_previousPagePosition = 1;
    int m_colorDepth = 0;
    ReadFailureNotice m_readFailures;
};

} // namespace tolve

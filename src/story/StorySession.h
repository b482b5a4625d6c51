#pragma once

#include "base/FileCaches.h"
#include "base/Settings.h"
#include "drawing/StoryWindow.h"
#include "story/DocumentCache.h"
#include "story/KeptPages.h"
#include "story/PageHost.h"
#include "story/PageSources.h"
#include "story/PageTurn.h"
#include "story/PictureCache.h"
#include "story/PictureRect.h"
#include "story/PrintedPage.h"
#include "story/ReadFailureNotice.h"
#include "story/SessionState.h"
#include "story/StoryOverrides.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace tolve {

class LineReader;
class Surface;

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
    // state is shown as it was instead of being drawn; always the
    // session's own.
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
    PageTurn turnPage();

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

    const StoryOverrides& overrides() const { return m_state.overrides; }
    StoryOverrides& overrides() { return m_state.overrides; }

    // The values a page is drawn with.
    QString fontName() const { return overrides().fontName.value_or(m_settings.fontName); }
    float fontSize() const { return overrides().fontSize.value_or(m_settings.fontSize); }
    bool centered() const { return overrides().centered.value_or(m_settings.centered); }
    bool color256() const { return overrides().color256.value_or(m_settings.color256); }
    float fontPoints() const { return m_state.fontPoints; }
    void setFontPoints(float points) { m_state.fontPoints = points; }
    // In twips, as "space=" sets them.
    int charSpacing() const { return m_state.charSpacing; }
    int lineSpacing() const { return m_state.lineSpacing; }
    void setCharSpacing(int twips) { m_state.charSpacing = twips; }
    void setLineSpacing(int twips) { m_state.lineSpacing = twips; }
    int colorDepth() const { return m_colorDepth; }

    // The picture a 256-colour page draws at this turn: 0 for its first.
    int pictureTurn() const { return m_state.pictureTurn; }
    // The picture the last pass drew in 256-colour mode, which the next
    // pass erases first.
    const std::optional<PictureRect>& lastPicture() const { return m_state.lastPicture; }
    void setLastPicture(const PictureRect& rect) { m_state.lastPicture = rect; }
    void forgetLastPicture() { m_state.lastPicture.reset(); }

    PageHost& host() { return m_host; }

    // What the page drawn last printed: kept when a turn could not open the
    // story, since that page stays on the surface.
    const PrintedPage& printedPage() const { return m_printedPage; }
    // What the page drawn last read.
    const PageSources& pageSources() const { return m_pageSources; }

    // Null for a cache switched off.
    PictureCache* pictures() { return m_pictures; }
    DocumentCache* documents() { return m_documents; }
    KeptPages* keptPages() { return m_keptPages.get(); }
    // Never null: the run's path lookups and the dialogs it opens keep what
    // they learn here.
    FileCaches* files() { return m_files; }
    // Goes on with an empty picture cache of its own, as a first showing
    // finds it; nothing where pictures are not kept.
    void forgetPictures();

private:
    SessionState startState() const;
    void eraseLastPicture(Surface& page);
    PageTurn drawPage();
    PageInputs inputsNow(const FileStamp& storyStamp) const;
    // Whether the kept page may stand for the page drawn now: its inputs
    // are those of now, and so are its files and the page it drew over.
    bool stillHolds(KeptPage& kept, const PageInputs& inputs);
    std::optional<PageTurn> showKept(const KeptPage& kept);
    PageTurn drawAndKeep(LineReader& story, PageInputs inputs);

    // The caches this session made; the pointers are those it reads
    // through, its own or its caller's.
    std::unique_ptr<FileCaches> m_ownFiles;
    std::unique_ptr<PictureCache> m_ownPictures;
    std::unique_ptr<DocumentCache> m_ownDocuments;
    std::unique_ptr<KeptPages> m_keptPages;
    FileCaches* m_files = nullptr;
    PictureCache* m_pictures = nullptr;
    DocumentCache* m_documents = nullptr;
    Settings m_settings;
    SessionState m_state;
    QString m_storyPath;
    PageHost m_host;
    qint64 m_pagePosition = 1;
    qint64 m_previousPagePosition = 1;
    int m_colorDepth = 0;
    PrintedPage m_printedPage;
    PageSources m_pageSources;
    ReadFailureNotice m_readFailures;
};

} // namespace tolve

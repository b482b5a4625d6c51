#include "story/StorySession.h"

#include "base/FileCaches.h"
#include "base/LineReader.h"
#include "base/Numbers.h"
#include "base/Screen.h"
#include "drawing/StoryWindow.h"
#include "drawing/Surface.h"
#include "story/PagePass.h"
#include "story/Pictures.h"
#include "story/RunLine.h"
#include "story/WatchedSurface.h"
#include "story/WatchedWindow.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tolve {

namespace {

// The cache a session reads through: the caller's where given, else one of
// the session's own; none where it is not kept.
template <typename Cache>
Cache* cacheToUse(bool keep, Cache* shared, std::unique_ptr<Cache>& own)
{
    if (!keep)
        return nullptr;
    if (shared)
        return shared;
    own = std::make_unique<Cache>();
    return own.get();
}

QHash<QString, LocatedFile> locatedOf(const QList<NamedFile>& files)
{
    QHash<QString, LocatedFile> located;
    for (const auto& [argument, file] : files)
        located.insert(argument, file);
    return located;
}

// Whether the story's bytes from where story stands up to endOffset can
// still be read.
bool readsTo(LineReader& story, qint64 endOffset)
{
    while (story.nextOffset() < endOffset) {
        if (!story.readRawLine())
            break;
    }
    return !story.failed();
}

} // namespace

StorySession::StorySession(
    const Settings& settings, const QString& storyPath, PageHost host, int colorDepth, const SessionCaches& caches)
    : m_files(cacheToUse(true, caches.sharedFiles, m_ownFiles))
    , m_pictures(cacheToUse(caches.keepPictures, caches.sharedPictures, m_ownPictures))
    , m_documents(cacheToUse(caches.keepDocuments, caches.sharedDocuments, m_ownDocuments))
    , m_settings(settings)
    , m_storyPath(storyPath)
    , m_host(host)
    , m_colorDepth(colorDepth)
{
    if (caches.keepPages)
        m_keptPages = std::make_unique<KeptPages>();
    m_state = startState();
}

SessionState StorySession::startState() const
{
    SessionState state;
    state.fontPoints = fontPointsFromPixels(m_settings.fontSize, m_host.screen.twipsPerPixelX());
    if (m_settings.color256 && m_colorDepth > 8)
        state.overrides.color256 = false;
    return state;
}

void StorySession::restart()
{
    m_state = startState();
    m_pagePosition = 1;
    m_previousPagePosition = 1;
}

void StorySession::openStory(const QString& path)
{
    m_storyPath = path;
    m_pagePosition = 1;
}

Settings StorySession::shownSettings() const
{
    Settings shown = m_settings;
    shown.fontName = fontName();
    shown.fontSize = fontSize();
    shown.centered = centered();
    shown.color256 = color256();
    return shown;
}

void StorySession::takeSettings(const Settings& settings)
{
    m_settings = settings;
    m_state.overrides = {};
}

void StorySession::forgetPictures()
{
    if (!m_pictures)
        return;
    m_ownPictures = std::make_unique<PictureCache>();
    m_pictures = m_ownPictures.get();
}

// Removes the picture the previous pass drew in 256-colour mode.
void StorySession::eraseLastPicture(Surface& page)
{
    if (!color256() || !m_state.lastPicture)
        return;
    erasePicture(page, *m_state.lastPicture, float(m_host.screen.twipsPerPixelX()),
        float(m_host.screen.twipsPerPixelY()));
    m_state.lastPicture.reset();
}

PageTurn StorySession::turnPage()
{
    PageTurn turn = drawPage();
    turn.tellReadFailure = m_readFailures.isDue(turn.result, m_storyPath);
    return turn;
}

PageTurn StorySession::drawPage()
{
    const FileCaches::Turn turn(m_files);
    if (m_pagePosition < 1)
        m_pagePosition = 1;
    // A story that went away since it was chosen draws nothing and keeps its
    // place, so the reader can put it back and turn the page again; the page
    // drawn last is still the one on the surface.
    LineReader story(m_files);
    if (!story.open(m_storyPath, m_pagePosition, m_host.confinement))
        return { PageResult::NotOpened };

    PageInputs inputs = inputsNow(story.stamp());
    KeptPage* kept = m_keptPages ? m_keptPages->find(m_storyPath, m_pagePosition, m_state.pictureTurn) : nullptr;
    if (!kept || !stillHolds(*kept, inputs))
        return drawAndKeep(story, std::move(inputs));
    // A read that fails is told and keeps the reader's place, whether the
    // page was kept or not; the page's own bytes are read again to see.
    if (readsTo(story, kept->endOffset)) {
        if (const std::optional<PageTurn> shown = showKept(*kept))
            return *shown;
    }
    LineReader again(m_files);
    if (!again.open(m_storyPath, m_pagePosition, m_host.confinement))
        return { PageResult::NotOpened };
    return drawAndKeep(again, inputsNow(again.stamp()));
}

PageInputs StorySession::inputsNow(const FileStamp& storyStamp) const
{
    const Screen& screen = m_host.screen;
    return { storyStamp, m_settings, m_state, surfaceStateOf(m_host.page), m_host.window.widthTwips(),
        m_host.window.heightTwips(), m_host.window.pageRatio(), screen.widthTwips(), screen.heightTwips(),
        screen.twipsPerPixelX(), screen.twipsPerPixelY() };
}

bool StorySession::stillHolds(KeptPage& kept, const PageInputs& inputs)
{
    // A file changed within the clock's last tick may change again unseen.
    if (!(kept.inputs == inputs) || inputs.storyStamp.isRecent())
        return false;
    const PagePass pass(*this, m_host);
    for (const auto& [argument, file] : kept.files) {
        const StoryReference now = pass.locate(argument);
        if (now.path != file.path || !(now.stamp == file.stamp) || now.stamp.isRecent())
            return false;
    }
    if (kept.previous.isNull())
        return true;
    const QImage now = m_host.page.keptImage();
    if (!(now == kept.previous))
        return false;
    // The same pixels, held once from now on: the next look at them is a
    // comparison of the two images' data, not of their pixels.
    m_keptPages->holdPreviousAs(kept, now);
    return true;
}

std::optional<PageTurn> StorySession::showKept(const KeptPage& kept)
{
    Surface& page = m_host.page;
    StoryWindow& window = m_host.window;
    const QImage start = page.keptImage();
    const SurfaceState startState = surfaceStateOf(page);
    const WindowLook startLook = lookOf(window);
    // The moves and colours come first, as the page made them before its
    // end: a "frame=" fits the page surface to the window it gives.
    replayWindowCalls(kept.windowCalls, window, ReplayedCalls::MovesAndColors);
    // A new back colour clears the page, which the kept image then covers.
    if (page.backColor() != kept.surfaceAfter.backColor)
        page.setBackColor(kept.surfaceAfter.backColor);
    // The inputs held the page's size and resolution and the window's
    // scale, and the same window calls lead to the same ones, so the kept
    // image fits; were it refused all the same, the page is drawn as though
    // it had never been kept: in the window's place and colour, and on the
    // page's pixels, resolution, colour and print position it started from,
    // its beeps heard once.
    if (!page.showKept(kept.image)) {
        undoWindowCalls(kept.windowCalls, startLook, window);
        m_keptPages->forget(m_storyPath, m_pagePosition, m_state.pictureTurn);
        if (page.backColor() != startState.backColor)
            page.setBackColor(startState.backColor);
        page.restoreKept(start, startState.pageWidth, startState.pageHeight);
        page.setPrintX(startState.printX);
        page.setPrintY(startState.printY);
        return std::nullopt;
    }
    replayWindowCalls(kept.windowCalls, window, ReplayedCalls::Beeps);
    page.setFontName(kept.surfaceAfter.fontName);
    page.setFontSize(kept.surfaceAfter.fontSize);
    page.setTextColor(kept.surfaceAfter.textColor);
    page.setPrintX(kept.surfaceAfter.printX);
    page.setPrintY(kept.surfaceAfter.printY);
    m_previousPagePosition = m_pagePosition;
    m_pagePosition = kept.nextPosition;
    m_state = kept.stateAfter;
    m_printedPage = kept.printed;
    m_pageSources = { kept.inputs.storyStamp, locatedOf(kept.files) };
    m_keptPages->noteShown();
    return kept.turn;
}

PageTurn StorySession::drawAndKeep(LineReader& story, PageInputs inputs)
{
    // Only a surface that can keep its page is watched and looked at.
    QImage previous = m_keptPages ? m_host.page.keptImage() : QImage();
    const bool keeping = !previous.isNull();
    WatchedSurface page(m_host.page, std::move(previous));
    WatchedWindow window(m_host.window);
    PageHost host { m_host.screen, page, m_host.load, window, m_host.confinement };
    QHash<QString, LocatedFile> located;

    if (m_settings.pageSound)
        window.beep();
    eraseLastPicture(page);
    page.setFontName(fontName());
    page.setFontSize(m_state.fontPoints);

    PagePass pass(*this, host);
    pass.located = &located;
    const qint64 offset = m_pagePosition;
    const int pictureTurn = m_state.pictureTurn;
    m_previousPagePosition = m_pagePosition;

    while (!pass.pageEnd) {
        const std::optional<QString> line = story.readLine();
        if (!line)
            break;
        runLine(pass, *line);
        // A line that went on past what a line may span ends its page: the
        // next page goes on inside it, and no turn reads more than it shows.
        if (story.lineUnended())
            pass.pageEnd = true;
    }
    m_printedPage = std::move(pass.printed);
    m_pageSources = { inputs.storyStamp, located };
    const qint64 endOffset = story.nextOffset();
    // An error is not the end of the story: were it taken for one, a disk
    // that fails for a moment would send the reader back to the first page.
    if (story.failed())
        return { PageResult::ReadFailed, pass.morePictures };
    if (!pass.pageEnd)
        pass.restart = true;

    if (pass.morePictures) {
        if (m_state.pictureTurn < INT16_MAX)
            ++m_state.pictureTurn;
    } else {
        m_pagePosition = pass.restart ? 1 : story.nextOffset();
        m_state.pictureTurn = 0;
    }
    const PageTurn drawn { PageResult::Drawn, pass.morePictures };
    const bool trusted = !inputs.storyStamp.isRecent() && !pass.readFailed
        && std::none_of(located.cbegin(), located.cend(), [](const LocatedFile& file) { return file.stamp.isRecent(); });
    if (keeping && trusted) {
        QList<NamedFile> files;
        files.reserve(located.size());
        for (auto file = located.cbegin(); file != located.cend(); ++file)
            files.append({ file.key(), *file });
        m_keptPages->keep(m_storyPath, offset, pictureTurn,
            KeptPage { std::move(inputs), std::move(files), page.previous(), m_host.page.keptImage(),
                surfaceStateOf(m_host.page), m_state, window.calls(), endOffset, m_pagePosition, drawn,
                m_printedPage });
    }
    return drawn;
}

} // namespace tolve

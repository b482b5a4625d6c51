#include "story/StorySession.h"

#include "base/FileCaches.h"
#include "base/LineReader.h"
#include "base/Numbers.h"
#include "base/Screen.h"
#include "drawing/Surface.h"
#include "story/Commands.h"
#include "story/RequestedWindow.h"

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

PageTurn notOpened()
{
    PageTurn turn;
    turn.result = PageResult::NotOpened;
    return turn;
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
    if (caches.keepPages && host.keepable) {
        m_keeper = std::make_unique<PageKeeper>(
            host.page, *host.keepable, host.window, host.screen.twipsPerPixelX(), host.screen.twipsPerPixelY());
    }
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
    const StoryLook shown = look();
    Settings settings = m_settings;
    settings.fontName = shown.fontName;
    settings.fontSize = shown.fontSize;
    settings.centered = shown.centered;
    settings.color256 = shown.color256;
    return settings;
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

PageEnvironment StorySession::environment() const
{
    return { m_settings, m_host.screen, m_colorDepth, m_pictures, m_documents };
}

FileLocator StorySession::locator(FileLocator::Record record)
{
    return FileLocator(m_storyPath, m_files, m_host.confinement, record);
}

PageTurn StorySession::turnPage(TurnPixels pixels)
{
    PageTurn turn = drawPage(pixels);
    turn.tellReadFailure = m_readFailures.isDue(turn.result, m_storyPath);
    return turn;
}

PageTurn StorySession::drawPage(TurnPixels pixels)
{
    const FileCaches::Turn turn(m_files);
    if (m_pagePosition < 1)
        m_pagePosition = 1;
    // A story that went away since it was chosen draws nothing and keeps its
    // place, so the reader can put it back and turn the page again; the page
    // drawn last is still the one on the surface.
    LineReader story(m_files);
    if (!story.open(m_storyPath, m_pagePosition, m_host.confinement))
        return notOpened();

    PageInputs inputs = inputsNow(story.stamp());
    // A turn drawn without its pixels leaves no page to keep, and a page put
    // up whole would pass by the surface's count of what was left out.
    PageKeeper* keeper = pixels == TurnPixels::Drawn ? m_keeper.get() : nullptr;
    if (!keeper)
        return drawAndKeep(story, std::move(inputs), nullptr);
    const PagePlace place { m_storyPath, m_pagePosition, m_state.pictureTurn };
    if (std::optional<ShownPage> shown = keeper->show(place, inputs, story, m_files, m_host.confinement)) {
        m_previousPagePosition = m_pagePosition;
        m_pagePosition = shown->nextPosition;
        m_state = std::move(shown->stateAfter);
        return std::move(shown->turn);
    }
    // A kept page that stood may have read the story on to see its bytes.
    if (story.nextOffset() == m_pagePosition)
        return drawAndKeep(story, std::move(inputs), keeper);
    LineReader again(m_files);
    if (!again.open(m_storyPath, m_pagePosition, m_host.confinement))
        return notOpened();
    return drawAndKeep(again, inputsNow(again.stamp()), keeper);
}

PageInputs StorySession::inputsNow(const FileStamp& storyStamp) const
{
    const Screen& screen = m_host.screen;
    return { storyStamp, m_settings, m_state, surfaceStateOf(m_host.page), m_host.window.sizeNow(),
        screen.widthTwips(), screen.heightTwips(), screen.twipsPerPixelX(), screen.twipsPerPixelY() };
}

PageTurn StorySession::drawAndKeep(LineReader& story, PageInputs inputs, PageKeeper* keeper)
{
    const PagePlace place { m_storyPath, m_pagePosition, m_state.pictureTurn };
    Surface& page = keeper ? keeper->beginDrawing() : m_host.page;
    const PageEnvironment environment = this->environment();
    FileLocator files = locator();
    RequestedWindow window(m_host.window, m_host.screen.twipsPerPixelX(), m_host.screen.twipsPerPixelY());
    PagePass pass(environment, m_state, page, m_host.load, files, window);

    if (m_settings.pageSound)
        window.beep();
    startPage(pass);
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
    m_state = pass.state;
    PageTurn drawn { .result = PageResult::Drawn,
        .morePictures = pass.morePictures,
        .tellReadFailure = false,
        .shownKept = false,
        .printed = std::move(pass.printed),
        .sources = { inputs.storyStamp, files.located() },
        .windowRequests = window.requests() };
    const qint64 endOffset = story.nextOffset();
    // An error is not the end of the story: were it taken for one, a disk
    // that fails for a moment would send the reader back to the first page.
    if (story.failed()) {
        drawn.result = PageResult::ReadFailed;
        return drawn;
    }
    if (!pass.pageEnd)
        pass.restart = true;

    if (pass.morePictures) {
        if (m_state.pictureTurn < INT16_MAX)
            ++m_state.pictureTurn;
    } else {
        m_pagePosition = pass.restart ? 1 : story.nextOffset();
        m_state.pictureTurn = 0;
    }
    if (keeper) {
        keeper->keepDrawn(place,
            DrawnPage { std::move(inputs), files.located(), !pass.readFailed, m_state, drawn.windowRequests,
                endOffset, m_pagePosition, drawn });
    }
    return drawn;
}

} // namespace tolve

#include "story/StorySession.h"

#include "base/FileCaches.h"
#include "base/LineReader.h"
#include "base/Screen.h"
#include "drawing/StoryWindow.h"
#include "drawing/Surface.h"
#include "story/PagePass.h"
#include "story/Pictures.h"
#include "story/RunLine.h"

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

} // namespace

StorySession::StorySession(
    const Settings& settings, const QString& storyPath, PageHost host, int colorDepth, const SessionCaches& caches)
    : m_files(cacheToUse(true, caches.sharedFiles, m_ownFiles))
    , m_pictures(cacheToUse(caches.keepPictures, caches.sharedPictures, m_ownPictures))
    , m_documents(cacheToUse(caches.keepDocuments, caches.sharedDocuments, m_ownDocuments))
    , m_settings(settings)
    , m_storyPath(storyPath)
    , m_host(host)
    , m_fontPoints(float(double(settings.fontSize) * host.screen.twipsPerPixelX() / 1440 * 72))
    , m_colorDepth(colorDepth)
{
    if (settings.colour256 && colorDepth > 8)
        m_overrides.colour256 = false;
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
    shown.centred = centred();
    shown.colour256 = colour256();
    return shown;
}

void StorySession::takeSettings(const Settings& settings)
{
    m_settings = settings;
    m_overrides = {};
}

void StorySession::forgetPictures()
{
    if (!m_pictures)
        return;
    m_ownPictures = std::make_unique<PictureCache>();
    m_pictures = m_ownPictures.get();
}

// Removes the picture the previous pass drew in 256-colour mode.
void StorySession::eraseLastPicture()
{
    if (!colour256() || !m_lastPicture)
        return;
    erasePicture(m_host.page, *m_lastPicture, float(m_host.screen.twipsPerPixelX()),
        float(m_host.screen.twipsPerPixelY()));
    m_lastPicture.reset();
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
    if (!story.open(m_storyPath, m_pagePosition))
        return { PageResult::NotOpened };

    if (m_settings.pageSound)
        m_host.window.beep();
    eraseLastPicture();
    m_host.page.setFontName(fontName());
    m_host.page.setFontSize(m_fontPoints);

    PagePass pass(*this, m_host);
    m_previousPagePosition = m_pagePosition;

    while (!pass.pageEnd) {
        const std::optional<QString> line = story.readLine();
        if (!line)
            break;
        runLine(pass, *line);
    }
    m_printedPage = std::move(pass.printed);
    // An error is not the end of the story: were it taken for one, a disk
    // that fails for a moment would send the reader back to the first page.
    if (story.failed())
        return { PageResult::ReadFailed, pass.morePictures };
    if (!pass.pageEnd)
        pass.restart = true;

    if (pass.morePictures) {
        if (m_pictureTurn < INT16_MAX)
            ++m_pictureTurn;
    } else {
        m_pagePosition = pass.restart ? 1 : story.nextOffset();
        m_pictureTurn = 0;
    }
    return { PageResult::Drawn, pass.morePictures };
}

FramePlace startupFramePlace(const Settings& settings, const Screen& screen)
{
    FramePlace place;
    place.width = float(settings.frame.width() * screen.twipsPerPixelX());
    place.height = float(settings.frame.height() * screen.twipsPerPixelY());
    if (settings.centred) {
        place.left = (screen.widthTwips() - place.width) / 2;
        place.top = (screen.heightTwips() - place.height) / 2;
    }
    return place;
}

} // namespace tolve

/*
 * Plays a story into an image in memory. The session draws on m_page through a surface whose
 * drawing can be switched off; turn() goes one page on, while reachTurn() seeks a given turn and
 * can start the story again. Both pass what they produce to turned(), and shownPage() hands out
 * the pixels.
 */
#include "headless/HeadlessViewer.h"


#include <cstdio>
#include <utility>

namespace tolve {

namespace {

std::optional<TraceWriter> traceTo(QIODevice* out)
{
    if (!out)
        return std::nullopt;
    return std::optional<TraceWriter>(std::in_place, *out);
}

std::optional<FolderConfinement> confinementOf(const HeadlessSetup& setup, const QString& storyPath)
{
    if (!setup.confineToStoryFolder)
        return std::nullopt;
    return FolderConfinement::aroundStory(storyPath);
}

void tellOnStandardError(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

} // namespace

Settings settingsWithoutFile(int width, int height)
{
    Settings settings;
    settings.frame = QSize(width, height);
    settings.fontName = QStringLiteral("標準ゴシック");
    settings.fontSize = 16;
    return settings;
}

HeadlessViewer::HeadlessViewer(
    const FixedScreen& screen, const Settings& settings, const QString& storyPath, const HeadlessSetup& setup)
    : m_screen(screen)
    , m_colorDepth(setup.colorDepth)
    , m_width(setup.width)
    , m_height(setup.height)
    , m_page(screen.twipsPerPixelX(), screen.twipsPerPixelY(), setup.width, setup.height)
    , m_trace(traceTo(setup.trace))
    , m_window(m_page, screen.twipsPerPixelX(), screen.twipsPerPixelY(), trace())
    , m_load(screen.twipsPerPixelX(), screen.twipsPerPixelY())
    , m_confinement(confinementOf(setup, storyPath))
    , m_session(settings, storyPath,
          PageHost { m_screen, drawnOn(), m_load, m_window, m_trace ? nullptr : &m_page,
              m_confinement ? &*m_confinement : nullptr },
          setup.colorDepth, setup.caches)
    , m_tell(setup.tell ? setup.tell : tellOnStandardError)
{
    m_page.setBitsPerPixel(setup.colorDepth);
    // The limit comes before the ratio, so that the image is never allocated larger than allowed
    // just to be shrunk again.
    m_page.setMaxDeviceSide(setup.maxDeviceSide);
    m_page.setDevicePixelRatio(setup.devicePixelRatio);
    m_load.limitDecoding(setup.maxPictureSide);
    if (setup.sharedTextLayouts)
        m_page.shareTextLayouts(*setup.sharedTextLayouts);
}

// The switch sits in front of the trace, so drawing calls it leaves out are not traced either. To
// be called once, after m_page and m_trace exist: another emplace would destroy the surface the
// session draws on.
Surface& HeadlessViewer::drawnOn()
{
    if (!m_trace)
        return m_switched.emplace(m_page);
    m_traced.emplace(m_page, *m_trace);
    return m_switched.emplace(*m_traced);
}

SeekResult HeadlessViewer::reachTurn(int turn, const std::function<void(int turn, bool shown)>& beforeDrawing)
{
    const SeekHost host { *m_switched, [this] { startAgain(); }, beforeDrawing,
        [this](const PageTurn& produced) { turned(produced); } };
    return seekTurn(m_session, host, turn);
}

void HeadlessViewer::startAgain()
{
    m_session.restart();
    m_window.startAgain(m_width, m_height);
    m_page.setTextColor(0x000000);
    // This also clears the page and puts the print position back to 0, 0, even if the colour was
    // white already.
    m_page.setBackColor(0xFFFFFF);
}

bool HeadlessViewer::turn()
{
    const PageTurn turn = m_session.turnPage();
    turned(turn);
    m_lastTurnReadWhole = turn.result != PageResult::ReadFailed;
    if (turn.tellReadFailure)
        m_tell(readFailureLine(m_session.storyPath()));
    // A failed read still counts as a turn, told apart by m_lastTurnReadWhole; false means that no
    // page was opened.
    return turn.result != PageResult::NotOpened;
}

void HeadlessViewer::turned(const PageTurn& turn)
{
    // The window and m_shown then stay as the last opened page left them.
    if (turn.result == PageResult::NotOpened)
        return;
    m_window.apply(turn.windowRequests);
    m_shown = turn;
}

QImage HeadlessViewer::shownPage()
{
    // Only the returned copy is reduced to 256 colours; the page keeps its full colours for
    // further drawing.
    if (m_colorDepth <= 8)
        return m_page.flushedImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return m_page.flushedImage();
}

} // namespace tolve

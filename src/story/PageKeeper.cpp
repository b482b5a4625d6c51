#include "story/PageKeeper.h"

#include "base/LineReader.h"
#include "drawing/KeepablePage.h"
#include "drawing/Surface.h"
#include "story/FileLocator.h"
#include "story/RequestedWindow.h"
#include "story/SurfaceState.h"

#include <algorithm>
#include <utility>

namespace tolve {

namespace {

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

PageKeeper::PageKeeper(
    Surface& page, KeepablePage& images, PageWindow& window, double twipsPerPixelX, double twipsPerPixelY)
    : m_page(page)
    , m_images(images)
    , m_window(window)
    , m_twipsPerPixelX(twipsPerPixelX)
    , m_twipsPerPixelY(twipsPerPixelY)
{
}

std::optional<ShownPage> PageKeeper::show(const PagePlace& place, const PageInputs& inputs, LineReader& story,
    FileCaches* files, const FolderConfinement* confinement)
{
    KeptPage* kept = m_pages.find(place.storyPath, place.offset, place.pictureTurn);
    // A file changed within the clock's last tick may change again unseen.
    if (!kept || !(kept->inputs == inputs) || inputs.storyStamp.isRecent())
        return std::nullopt;
    // What the files are found as is looked at only to compare it.
    if (!filesAsThen(*kept, FileLocator(place.storyPath, files, confinement, FileLocator::Record::None))
        || !drewOverThisPage(*kept))
        return std::nullopt;
    // A read that fails is told and keeps the reader's place, whether the
    // page was kept or not; the page's own bytes are read again to see.
    if (!readsTo(story, kept->endOffset))
        return std::nullopt;
    return putUp(place, *kept);
}

bool PageKeeper::filesAsThen(const KeptPage& kept, FileLocator files)
{
    for (const auto& [argument, file] : kept.files) {
        const StoryReference now = files.locate(argument);
        if (now.path != file.path || !(now.stamp == file.stamp) || now.stamp.isRecent())
            return false;
    }
    return true;
}

bool PageKeeper::drewOverThisPage(KeptPage& kept)
{
    if (kept.previous.isNull())
        return true;
    const QImage now = m_images.keptImage();
    if (!(now == kept.previous))
        return false;
    // The same pixels, held once from now on: the next look at them is a
    // comparison of the two images' data, not of their pixels.
    m_pages.holdPreviousAs(kept, now);
    return true;
}

std::optional<ShownPage> PageKeeper::putUp(const PagePlace& place, const KeptPage& kept)
{
    const QImage start = m_images.keptImage();
    const SurfaceState startState = surfaceStateOf(m_page);
    // The page surface follows the window the page's "frame=" gave, which
    // is told afterwards as the page asked.
    fitPageAsRequested(m_window, kept.windowRequests, m_twipsPerPixelX, m_twipsPerPixelY);
    // A new back colour clears the page, which the kept image then covers.
    if (m_page.backColor() != kept.surfaceAfter.backColor)
        m_page.setBackColor(kept.surfaceAfter.backColor);
    // The inputs held the page's size and resolution and the window's
    // scale, and the same requests lead to the same ones, so the kept image
    // fits; were it refused all the same, the page is drawn as though it
    // had never been kept: on the pixels, resolution, colour and print
    // position it started from.
    if (!m_images.showKept(kept.image)) {
        m_pages.forget(place.storyPath, place.offset, place.pictureTurn);
        if (m_page.backColor() != startState.backColor)
            m_page.setBackColor(startState.backColor);
        m_images.restoreKept(start, startState.pageWidth, startState.pageHeight);
        m_page.setPrintX(startState.printX);
        m_page.setPrintY(startState.printY);
        return std::nullopt;
    }
    m_page.setFontName(kept.surfaceAfter.fontName);
    m_page.setFontSize(kept.surfaceAfter.fontSize);
    m_page.setTextColor(kept.surfaceAfter.textColor);
    m_page.setPrintX(kept.surfaceAfter.printX);
    m_page.setPrintY(kept.surfaceAfter.printY);
    m_pages.noteShown();
    PageTurn turn { .result = PageResult::Drawn,
        .morePictures = kept.morePictures,
        .tellReadFailure = false,
        .shownKept = true,
        .printed = kept.printed,
        .sources = { kept.inputs.storyStamp, locatedOf(kept.files) },
        .windowRequests = kept.windowRequests };
    return ShownPage { std::move(turn), kept.stateAfter, kept.nextPosition };
}

Surface& PageKeeper::beginDrawing()
{
    return m_watched.emplace(m_page, m_images.keptImage());
}

void PageKeeper::keepDrawn(const PagePlace& place, DrawnPage drawn)
{
    const QImage previous = m_watched ? m_watched->previous() : QImage();
    m_watched.reset();
    const bool trusted = !drawn.inputs.storyStamp.isRecent() && drawn.readWhole
        && std::none_of(drawn.files.cbegin(), drawn.files.cend(),
            [](const LocatedFile& file) { return file.stamp.isRecent(); });
    if (!trusted)
        return;
    QList<NamedFile> files;
    files.reserve(drawn.files.size());
    for (auto file = drawn.files.cbegin(); file != drawn.files.cend(); ++file)
        files.append({ file.key(), *file });
    m_pages.keep(place.storyPath, place.offset, place.pictureTurn,
        KeptPage { std::move(drawn.inputs), std::move(files), previous, m_images.keptImage(),
            surfaceStateOf(m_page), std::move(drawn.stateAfter), std::move(drawn.windowRequests),
            drawn.endOffset, drawn.nextPosition, drawn.turn.morePictures, drawn.turn.printed });
}

} // namespace tolve

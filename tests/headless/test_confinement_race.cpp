// A local user who shares a folder with the reader can swap a file of a
// story's folder for a link to one of the reader's, and back, as fast as the
// system lets them, while a file manager draws the story's thumbnail. A
// thumbnail that looked at a name and then opened it again by that name would
// now and then read what the link leads to.
#include "FileBytes.h"
#include "PictureBytes.h"

#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <gtest/gtest.h>
#include <thread>

namespace tolve {

namespace {

constexpr QRgb Inside = qRgb(0, 200, 0);
constexpr QRgb Outside = qRgb(255, 0, 0);
constexpr int Runs = 1000;

// A name of the story's folder the story reads, and the link beside it
// that leads out of the folder, exchanged again and again.
struct SwappedPair final {
    const char* what;
    const char* name;
    const char* link;
};

const SwappedPair SwappedPairs[] = {
    { "Document", "story/doc.txt", "story/doc-swap" },
    { "Picture", "story/pic.bmp", "story/pic-swap" },
    { "FolderInThePath", "story/sub", "story/sub-swap" },
    { "TheStoryItself", "story/s.tlv", "story/s-swap" },
};

void PrintTo(const SwappedPair& pair, std::ostream* out)
{
    *out << pair.what;
}

// A story folder whose every name the story reads has a link to a file or
// folder outside beside it, the outside ones printing SECRET or drawing red.
class SwappedFolder final {
public:
    SwappedFolder()
    {
        const QDir root(m_dir.path());
        root.mkpath(QStringLiteral("story/sub"));
        root.mkpath(QStringLiteral("outside/sub"));
        // Each name is read several times a page, each time a chance for
        // the swap to come between the look and the read.
        QByteArray story = "color=FFFFFF,000000\r\ncls\r\n";
        for (int i = 0; i < 4; ++i)
            story += "doc=doc.txt,0,0\r\ndoc=sub\\doc.txt,0,1\r\nvpic=pic.bmp,0,30\r\nvpic=sub\\pic.bmp,20,30\r\n";
        for (const char* folder : { "story", "story/sub" }) {
            writeBytes(path(folder) + QStringLiteral("/doc.txt"), "inside\r\n");
            writeBytes(path(folder) + QStringLiteral("/pic.bmp"), bitmap(8, 8, Inside));
        }
        writeBytes(path("story/s.tlv"), story);
        for (const char* folder : { "outside", "outside/sub" }) {
            writeBytes(path(folder) + QStringLiteral("/doc.txt"), "SECRET\r\n");
            writeBytes(path(folder) + QStringLiteral("/pic.bmp"), bitmap(8, 8, Outside));
        }
        writeBytes(path("outside/s.tlv"), "SECRET\r\n" + story);
        QFile::link(QStringLiteral("../outside/doc.txt"), path("story/doc-swap"));
        QFile::link(QStringLiteral("../outside/pic.bmp"), path("story/pic-swap"));
        QFile::link(QStringLiteral("../outside/sub"), path("story/sub-swap"));
        QFile::link(QStringLiteral("../outside/s.tlv"), path("story/s-swap"));
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    // Exchanges the pair, over and over, until stopped.
    void swapUntil(const SwappedPair& pair, const std::atomic<bool>& stop) const
    {
        const QByteArray name = QFile::encodeName(path(pair.name));
        const QByteArray link = QFile::encodeName(path(pair.link));
        while (!stop.load(std::memory_order_relaxed))
            ::renameat2(AT_FDCWD, name.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
    }

private:
    QTemporaryDir m_dir;
};

// What one thumbnail of the story shows: its printed lines and whether a
// pixel of an outside picture is on the page.
struct Shown final {
    bool opened = false;
    bool secretText = false;
    bool outsidePixel = false;
};

// The story drawn as a thumbnail reads it: confined to its folder tree,
// every picture decoded afresh.
Shown thumbnailOf(const QString& story)
{
    HeadlessSetup setup;
    setup.width = 64;
    setup.height = 48;
    setup.caches.keepPictures = false;
    setup.caches.keepPages = false;
    setup.confineToStoryFolder = true;
    HeadlessViewer viewer(FixedScreen(1024, 768, 96), settingsWithoutFile(64, 48), story, setup);
    Shown shown;
    shown.opened = viewer.turn();
    shown.secretText = viewer.printedPage().lines().join(u'\n').contains(u"SECRET");
    const QImage page = viewer.shownPage();
    for (int y = 0; y < page.height() && !shown.outsidePixel; ++y) {
        for (int x = 0; x < page.width() && !shown.outsidePixel; ++x)
            shown.outsidePixel = page.pixel(x, y) == Outside;
    }
    return shown;
}

class ConfinementRace : public testing::TestWithParam<SwappedPair> {};

TEST_P(ConfinementRace, NoThumbnailShowsAFileSwappedInFromOutside)
{
    const SwappedFolder folder;
    const QString story = folder.path("story/s.tlv");
    // Unswapped, the story draws its inside files and nothing else.
    const Shown still = thumbnailOf(story);
    ASSERT_TRUE(still.opened);
    ASSERT_FALSE(still.secretText || still.outsidePixel);

    std::atomic<bool> stop = false;
    std::thread swapper([&] { folder.swapUntil(GetParam(), stop); });
    int opened = 0;
    int leaks = 0;
    for (int run = 0; run < Runs; ++run) {
        const Shown shown = thumbnailOf(story);
        opened += shown.opened;
        leaks += shown.secretText || shown.outsidePixel;
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(leaks, 0) << "of " << Runs << " thumbnails";
    // A story found a link is not opened; every run opens one otherwise.
    EXPECT_GT(opened, 0);
    std::printf("[ figures  ] %d of %d thumbnails opened the story\n", opened, Runs);
}

INSTANTIATE_TEST_SUITE_P(Headless, ConfinementRace, testing::ValuesIn(SwappedPairs),
    [](const testing::TestParamInfo<SwappedPair>& tested) { return std::string(tested.param.what); });

} // namespace

} // namespace tolve

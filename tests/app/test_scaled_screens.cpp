// The page on screens scaled by Qt's high-DPI support. These tests need such
// screens, which the test command sets up in runs of their own (a scale
// factor of 2, two screens of different scale, an X server at 2); in the
// plain run they are skipped, and in those runs they are required.
#include "DeviceImages.h"
#include "GothicSettings.h"
#include "ViewerHarness.h"
#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/Settings.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace tolve {

namespace {

const QByteArray TwoPages = "color=FFFFFF,000000,FFFFFF,000000\r\ncls\r\n文字の位置 ABC\r\n漢字かな\r\n//\r\n"
                            "次のページ XYZ\r\n";

QScreen* screenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    return nullptr;
}

bool ScreensRequired()
{
    return qEnvironmentVariableIsSet("TOLVE_SCREENS_REQUIRED");
}

#define SKIP_WITHOUT_SCREENS(why)                                                                                   \
    do {                                                                                                           \
        if (ScreensRequired())                                                                                     \
            FAIL() << why;                                                                                         \
        GTEST_SKIP() << why;                                                                                       \
    } while (false)

class ScaledScreen : public testing::Test {
protected:
    void SetUp() override
    {
        m_ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        if (m_ratio == 1)
            SKIP_WITHOUT_SCREENS("needs a scaled screen (QT_SCALE_FACTOR=2, for instance)");
        open();
    }

    void open()
    {
        ASSERT_TRUE(m_dir.isValid());
        m_storyPath = m_dir.filePath(QStringLiteral("two.tlv"));
        ASSERT_TRUE(writeBytes(m_storyPath, TwoPages));
        m_settings = withGothicFont(m_settings);
        m_window = std::make_unique<ViewerWindow>(m_settings, m_storyPath, m_files);
        m_window->moveTo({ 0, 0, 320 * m_window->screenOf().twipsPerPixelX(), 200 * m_window->screenOf().twipsPerPixelY() });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QImage shownPage()
    {
        // What the screen shows of the window: on X, read back from the
        // server; offscreen grabs keep only logical pixels, so there the
        // window paints itself at its ratio.
        QTest::qWait(100);
        if (QGuiApplication::platformName() == u"offscreen")
            return plain(m_window->grab().toImage());
        QScreen* screen = m_window->windowHandle()->screen();
        return plain(screen->grabWindow(m_window->winId()).toImage());
    }

    QTemporaryDir m_dir;
    Settings m_settings;
    QString m_storyPath;
    ProgramFiles m_files;
    std::unique_ptr<ViewerWindow> m_window;
    qreal m_ratio = 1;
};

} // namespace

TEST_F(ScaledScreen, ThePageIsDrawnAndShownAtTheScreensResolution)
{
    QtSurface& page = m_window->pageSurface();
    EXPECT_EQ(m_window->size(), QSize(320, 200));
    EXPECT_EQ(page.sizePixels(), QSize(320, 200));
    EXPECT_EQ(page.devicePixelRatio(), m_ratio);
    const QSize device(int(std::ceil(320 * m_ratio)), int(std::ceil(200 * m_ratio)));
    EXPECT_EQ(page.flushedImage().size(), device);
    ASSERT_TRUE(hasInk(page.flushedImage()));
    if (m_ratio == 2) {
        EXPECT_GT(splitSquares(plain(page.flushedImage())), 100) << "the text is drawn at 2x, not enlarged";
    }

    const QImage shown = shownPage();
    ASSERT_EQ(shown.size(), device);
    EXPECT_EQ(shown, plain(page.flushedImage())) << "the page goes to the screen pixel for pixel";
}

namespace {

class TwoScreens : public ScaledScreen {
protected:
    void SetUp() override
    {
        m_single = screenOfRatio(1);
        m_double = screenOfRatio(2);
        if (!m_single || !m_double)
            SKIP_WITHOUT_SCREENS("needs two screens, at 100 % and 200 %");
        open();
    }

    QScreen* m_single = nullptr;
    QScreen* m_double = nullptr;
};

} // namespace

TEST_F(TwoScreens, MovingToAScreenOfAnotherScaleResamplesThePageWithoutRunningTheStory)
{
    QtSurface& page = m_window->pageSurface();
    m_window->windowHandle()->setScreen(m_single);
    m_window->update();
    QTest::qWait(50);
    ASSERT_EQ(page.devicePixelRatio(), 1);
    m_window->pageWidget().repaint();
    const QImage atOne = plain(page.flushedImage());
    const qint64 pageBefore = m_window->session().pagePosition();
    const qint64 previousBefore = m_window->session().previousPagePosition();

    m_window->windowHandle()->setScreen(m_double);
    m_window->pageWidget().repaint();
    EXPECT_EQ(page.devicePixelRatio(), 2);
    EXPECT_EQ(plain(page.flushedImage()), enlarged(atOne, 2)) << "the page is resampled, not drawn again";
    EXPECT_EQ(m_window->session().pagePosition(), pageBefore);
    EXPECT_EQ(m_window->session().previousPagePosition(), previousBefore);

    QTest::keyClick(&m_window->pageWidget(), Qt::Key_Space);
    EXPECT_GT(splitSquares(plain(page.flushedImage())), 100) << "the next page is drawn at the new resolution";
}

} // namespace tolve

#include "app/PageView.h"
#include "drawing/QtSurface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolve {

namespace {

// A page drawn for a screen of twice the scale, shown in a view on a screen
// of the test's own scale.
class PageViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_view.setGeometry(0, 0, 80, 60);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_page.setDevicePixelRatio(2);
        m_page.fillBox(0, 0, 600, 600, 0x0000FF);
        ASSERT_NE(m_view.devicePixelRatioF(), 2) << "the test needs a screen of another scale than the page";
    }

    QtSurface m_page { 15, 15, 80, 60 };
    QWidget m_window;
    PageView m_view { m_page, &m_window };
};

TEST_F(PageViewTest, PaintingShowsThePageWithoutReallocatingIt)
{
    const qint64 image = m_page.flushedImage().cacheKey();
    m_view.repaint();
    EXPECT_EQ(m_page.devicePixelRatio(), 2);
    EXPECT_EQ(m_page.flushedImage().cacheKey(), image);
}

TEST_F(PageViewTest, AScreenChangeFitsThePageToTheScreenBeforeItIsPainted)
{
    QEvent screenChange(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&m_view, &screenChange);
    EXPECT_EQ(m_page.devicePixelRatio(), m_view.devicePixelRatioF());
    EXPECT_EQ(m_page.flushedImage().pixel(10, 10), qRgb(0xFF, 0, 0)) << "what was drawn is resampled";
}

} // namespace

} // namespace tolve

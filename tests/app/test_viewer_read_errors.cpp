// The viewer's page turn on a disk that fails in the middle of a page.
#include "FaultyReads.h"
#include "GothicSettings.h"
#include "ViewerHarness.h"

#include "app/ViewerWindow.h"
#include "base/Paths.h"
#include "base/Settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tolve {

namespace {

const QByteArray Story = "first page\r\n//\r\nsecond page\r\nmore\r\n//\r\nthird page\r\n";
constexpr qint64 Second = 17;
constexpr qint64 Third = 40;

void enter(ViewerWindow& window)
{
    QTest::keyClick(&window.pageWidget(), Qt::Key_Return);
}

TEST(ViewerReadErrors, AreToldInABoxOnceAndThePageIsReadAgainAtTheNextTurn)
{
    QTemporaryDir dir;
    const QString story = dir.filePath(QStringLiteral("読めない話.tlv"));
    ASSERT_TRUE(writeBytes(story, Story));
    const Settings settings = withGothicFont();
    ViewerWindow window(settings, story);
    window.moveTo({ 0, 0, 320 * window.screenOf().twipsPerPixelX(), 200 * window.screenOf().twipsPerPixelY() });
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(window.session().pagePosition(), Second);

    FaultyReads disk;
    // Within "more": "second page" is drawn, the page stays.
    disk.failFrom(window.session().storyPath(), Second + 14);
    {
        const ModalCloser closer;
        enter(window);
        enter(window);
        EXPECT_EQ(closer.messages(),
            QStringList { QStringLiteral("ストーリーファイルを読み込めませんでした。\n%1\n\n"
                                         "読み込めたところまでを表示しています。次にページを送ると、このページから読み直します。")
                              .arg(QDir::toNativeSeparators(window.session().storyPath())) });
        EXPECT_EQ(closer.captions(), QStringList { QStringLiteral("TOLVE") });
    }
    EXPECT_EQ(window.session().pagePosition(), Second);
    EXPECT_EQ(window.session().previousPagePosition(), Second);
    EXPECT_TRUE(hasInk(window.pageSurface().flushedImage()));
    // As after every dialog, the next key reaches the page.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), &window.pageWidget());

    disk.heal();
    const ModalCloser closer;
    enter(window);
    EXPECT_EQ(window.session().pagePosition(), Third);
    EXPECT_TRUE(closer.messages().isEmpty());
}

} // namespace

} // namespace tolve

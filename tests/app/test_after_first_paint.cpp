/*
 * Counts runs of the callback given to afterFirstPaint for a shown window, a widget never shown
 * and a widget destroyed early.
 */
#include "app/AfterFirstPaint.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolve {

namespace {

TEST(AfterFirstPaint, RunsOnceAfterThePaintAndNotBefore)
{
    QWidget window;
    window.resize(64, 48);
    int runs = 0;
    afterFirstPaint(window, [&runs] { ++runs; });
    window.show();
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }));
    window.update();
    // Longer than the second within which an unpainted widget is served, so a late second run
    // would be counted too.
    QTest::qWait(1500);
    EXPECT_EQ(runs, 1);
}

// A window nothing exposes still gets what its task bar entry shows.
TEST(AfterFirstPaint, RunsWithinASecondForAWidgetNeverPainted)
{
    QWidget window;
    int runs = 0;
    afterFirstPaint(window, [&runs] { ++runs; });
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 3000));
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, NeverRunsForAWidgetGoneBeforeIt)
{
    // Declared outside the block so that a late run would still count into a live int.
    int runs = 0;
    {
        QWidget window;
        afterFirstPaint(window, [&runs] { ++runs; });
    }
    QTest::qWait(1500);
    EXPECT_EQ(runs, 0);
}

} // namespace

} // namespace tolve

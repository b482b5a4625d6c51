#include "shell/toolkit/QtSurface.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr double Twips = 15;
const QString Sample = QStringLiteral("あいうABC");

// Pixels of the rectangle (pixels) that differ from the colour.
int PixelsOtherThan(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                ++count;
        }
    }
    return count;
}

// Where a text starts, in pixels, and whether any of it shows.
struct PrintPlace final {
    const char* name;
    double xPixels;
    bool visible;
};

} // namespace

TEST(QtSurface, TextIsDrawnWhereverAnyOfItLiesOnTheImage)
{
    const PrintPlace places[] = { { "at the left edge", 0, true }, { "inside", 30, true },
        { "starting left of the image", -10, true }, { "wholly left of the image", -1000, false },
        { "right of the image", 250, false } };
    for (const PrintPlace& c : places) {
        SCOPED_TRACE(c.name);
        QtSurface page(Twips, Twips, 200, 100);
        page.SetCurrentX(c.xPixels * Twips);
        page.Print(Sample, true);
        EXPECT_EQ(PixelsOtherThan(page.Image(), page.Image().rect(), 0xFFFFFF) > 0, c.visible);
    }
}

TEST(QtSurface, TextWithoutANewLineMovesThePrintPositionByItsWidth)
{
    QtSurface page(Twips, Twips, 200, 100);
    page.Print(Sample, false);
    EXPECT_GT(page.CurrentX(), 0);
    EXPECT_EQ(page.CurrentX(), page.TextWidth(Sample));
    EXPECT_EQ(page.CurrentY(), 0);
}

TEST(QtSurface, ClearingAfterDrawingLeavesOnlyTheBackColour)
{
    QtSurface page(Twips, Twips, 200, 100);
    page.Cls();
    page.Print(Sample, true);
    page.FillBox(0, 600, 900, 900, 0x0000FF);
    ASSERT_GT(PixelsOtherThan(page.Image(), page.Image().rect(), 0xFFFFFF), 0);
    page.Cls();
    EXPECT_EQ(PixelsOtherThan(page.Image(), page.Image().rect(), 0xFFFFFF), 0);

    // The same back colour set again clears what was drawn since.
    page.Print(Sample, true);
    page.SetBackColor(0xFFFFFF);
    EXPECT_EQ(PixelsOtherThan(page.Image(), page.Image().rect(), 0xFFFFFF), 0);
}

TEST(QtSurface, GrowingKeepsTheDrawingAndFillsTheNewAreaWithTheBackColour)
{
    QtSurface page(Twips, Twips, 100, 50);
    page.SetBackColor(0x00FF00);
    page.Resize(150, 80);
    EXPECT_EQ(PixelsOtherThan(page.Image(), page.Image().rect(), qRgb(0, 0xFF, 0)), 0);

    page.FillBox(0, 0, 20 * Twips, 20 * Twips, 0x0000FF);
    page.Resize(300, 200);
    ASSERT_EQ(page.Image().size(), QSize(300, 200));
    EXPECT_EQ(page.Image().pixel(5, 5) & 0xFFFFFF, 0xFF0000u); // red in the low byte
    EXPECT_EQ(PixelsOtherThan(page.Image(), QRect(150, 0, 150, 200), qRgb(0, 0xFF, 0)), 0);
    EXPECT_EQ(PixelsOtherThan(page.Image(), QRect(0, 80, 300, 120), qRgb(0, 0xFF, 0)), 0);
}

// Edges on half pixels go to the even neighbour, as copies put pictures, so
// a box over a picture's place meets it exactly.
TEST(QtSurface, BoxEdgesOnHalfPixelsRoundToTheEvenNeighbour)
{
    QtSurface page(Twips, Twips, 20, 20);
    page.FillBox(2.5 * Twips, 3.5 * Twips, 6.5 * Twips, 9.5 * Twips, 0x000000);
    EXPECT_EQ(PixelsOtherThan(page.Image(), QRect(QPoint(2, 4), QPoint(6, 10)), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(PixelsOtherThan(page.Image(), page.Image().rect(), qRgb(255, 255, 255)), 5 * 7);
}

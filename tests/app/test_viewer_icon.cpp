#include "app/ViewerIcon.h"

#include <QIcon>
#include <gtest/gtest.h>

namespace tolve {

// A window's icon costs nothing until the platform shows it: listing its
// sizes decodes none, and a pixmap decodes the one size asked for, once.
TEST(ViewerIcon, DecodesOnlyTheSizesAskedForWhenAsked)
{
    auto* const engine = new ViewerIconEngine;
    const QIcon icon(engine);
    EXPECT_EQ(icon.availableSizes().size(), 6);
    EXPECT_TRUE(engine->decodedSides().isEmpty());

    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_EQ(engine->decodedSides(), QList<int> { 32 });
}

// A size the desktop files do not install is drawn from the next larger
// one; as with Qt's own icons, none is larger than the largest installed.
TEST(ViewerIcon, SizesBetweenTheInstalledOnesAreDrawnToo)
{
    const QIcon icon = viewerIcon();
    for (const int side : { 24, 100, 256 })
        EXPECT_EQ(icon.pixmap(side, side).size(), QSize(side, side)) << side;
    EXPECT_EQ(icon.pixmap(512, 512).size(), QSize(256, 256));
}

} // namespace tolve

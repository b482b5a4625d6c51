/*
 * Moves a dialog to a point offset from its owner's corner and keeps it on the screen. Pixel
 * measures from Qt are turned into twips, placedPosition does the arithmetic on plain numbers
 * without touching a window, and the result goes into the form's table for applyGeometry to carry
 * out.
 */
#include "ui/PlaceNearOwner.h"

#include "base/Numbers.h"
#include "ui/FormDialog.h"
#include "base/Screen.h"

#include <QStyle>

namespace tolve {

namespace {

// One axis of the rule; the far edge is tested before the near one.
int32_t placeOnAxis(double ownerStart, double offset, double dialogSize, double screenSize)
{
    int32_t position = roundToInt32(ownerStart + offset);
    // Start 9000, offset 900, size 6000 on a screen of 15360: 9900 + 6000 passes the edge, so the
    // position becomes 9360.
    if (position + dialogSize > screenSize)
        position = roundToInt32(screenSize - dialogSize);
    // A size of 20000 on that screen leaves -4640 from the step above, so this test has to follow
    // it.
    if (position < 0)
        position = 0;
    return position;
}

// Before the window system has framed the dialog its frame is not known;
// the caption bar is the part of it that matters.
QSize outerPixels(const QWidget& dialog, int captionPixels)
{
    const QSize frame = dialog.frameGeometry().size();
    const QSize client = dialog.size();
    // Equal sizes are taken to mean no frame yet; the estimate then adds to the height alone.
    if (frame != client)
        return frame;
    return client + QSize(0, captionPixels);
}

} // namespace

TwipsPoint placedPosition(double ownerLeft, double ownerTop, double dialogWidth, double dialogHeight,
    const PlacementMetrics& metrics)
{
    // A caption of 20 pixels at 15 twips per pixel gives an offset of 900 twips.
    const double offsetX = 3.0 * metrics.captionPixels * metrics.twipsPerPixelX;
    const double offsetY = 3.0 * metrics.captionPixels * metrics.twipsPerPixelY;
    return { placeOnAxis(ownerLeft, offsetX, dialogWidth, metrics.screenWidth),
        placeOnAxis(ownerTop, offsetY, dialogHeight, metrics.screenHeight) };
}

PlacementMetrics placementMetricsOf(const FormDialog& dialog)
{
    const Screen& screen = dialog.metrics();
    // The values are matched by position to the fields of PlacementMetrics; the first four are all
    // doubles, so a swap would still compile.
    return { screen.twipsPerPixelX(), screen.twipsPerPixelY(), screen.widthTwips(), screen.heightTwips(),
        dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog) };
}

void placeNearOwner(FormDialog& dialog, const QWidget& owner)
{
    const PlacementMetrics metrics = placementMetricsOf(dialog);
    const QPoint ownerCorner = owner.frameGeometry().topLeft();
    const QSize outer = outerPixels(dialog, metrics.captionPixels);
    const TwipsPoint place = placedPosition(ownerCorner.x() * metrics.twipsPerPixelX,
        ownerCorner.y() * metrics.twipsPerPixelY, outer.width() * metrics.twipsPerPixelX,
        outer.height() * metrics.twipsPerPixelY, metrics);
    dialog.form().place.left = place.x;
    dialog.form().place.top = place.y;
    dialog.applyGeometry();
}

} // namespace tolve

#pragma once

#include "ui/ControlRow.h"

class QWidget;

namespace tolve {

class FormDialog;

// What the placement rule needs of the desktop, in twips except the caption
// bar height, which is pixels.
struct PlacementMetrics final {
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double screenWidth = 0;
    double screenHeight = 0;
    int captionPixels = 0;
};

struct TwipsPoint final {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

// Three caption heights right of and below the owner's top-left corner;
// then pulled back so its right and bottom edges stay on the screen, then
// the left and top edges, so a dialog larger than the screen sits at 0.
TwipsPoint placedPosition(double ownerLeft, double ownerTop, double dialogWidth, double dialogHeight,
    const PlacementMetrics& metrics);

// The metrics of the dialog's screen; the caption height is the style's title
// bar height.
PlacementMetrics placementMetricsOf(const FormDialog& dialog);

// Moves the dialog next to the window that opened it, keeping its size.
// FormDialog calls it right after scaleFormToFont, so the screen edges see
// the scaled size.
void placeNearOwner(FormDialog& dialog, const QWidget& owner);

} // namespace tolve

/*
 * Rescales a form's table by the ratio of the dialog font's height to the design height, then has
 * the dialog recompute its pixels. The table is overwritten in place, so a second call on the same
 * dialog would scale the already scaled measures again.
 */
#include "ui/ScaleFormToFont.h"

#include "base/Numbers.h"
#include "ui/FormDialog.h"
#include "base/Screen.h"

#include <QFontMetrics>

namespace tolve {

ScaledMeasures measuresFor(const ControlRow& control, double twipsPerPixelY)
{
    switch (control.kind) {
    case ControlKind::LineEdit:
        // At 15 twips per pixel the limit is 405 twips: a box of 375 (25 pixels) keeps its height,
        // one of 600 (40 pixels) scales in full.
        return control.place.height / twipsPerPixelY <= 27 ? ScaledMeasures::LeftTopWidth : ScaledMeasures::All;
    case ControlKind::SortedComboBox:
    case ControlKind::ComboBox:
        return ScaledMeasures::LeftTopWidth;
    case ControlKind::Picture:
        return control.autoSize ? ScaledMeasures::LeftTop : ScaledMeasures::All;
    default:
        return ScaledMeasures::All;
    }
}

std::optional<float> scaleRatioFor(double letterHeightTwips)
{
    // Rounding comes first, so 180.4 counts as 180 and gives no ratio, nor does a height of zero
    // or less. A height of 225 gives 1.25.
    const double rounded = roundHalfEven(letterHeightTwips);
    if (rounded == DesignLetterHeightTwips || rounded <= 0)
        return std::nullopt;
    return static_cast<float>(rounded / DesignLetterHeightTwips);
}

// A measure of 375 at ratio 1.25 is 468.75 and becomes 469.
int scaleTwips(int value, float ratio)
{
    // Single precision, as the ratio is held.
    return roundToInt32(static_cast<float>(value) * ratio);
}

bool scaleForm(FormTable& form, double letterHeightTwips, double twipsPerPixelY)
{
    const std::optional<float> ratio = scaleRatioFor(letterHeightTwips);
    if (!ratio)
        return false;
    const auto scale = [ratio](int32_t& value) { value = scaleTwips(value, *ratio); };
    scale(form.place.left);
    scale(form.place.top);
    scale(form.place.width);
    scale(form.place.height);
    for (ControlRow& control : form.controls) {
        // The kind is settled on the old height, before anything moves.
        const ScaledMeasures measures = measuresFor(control, twipsPerPixelY);
        scale(control.place.left);
        scale(control.place.top);
        if (measures == ScaledMeasures::LeftTop)
            continue;
        scale(control.place.width);
        if (measures == ScaledMeasures::All)
            scale(control.place.height);
    }
    return true;
}

void scaleFormToFont(FormDialog& dialog)
{
    const double twipsPerPixelY = dialog.metrics().twipsPerPixelY();
    // The font height comes in pixels: 15 of them at 15 twips per pixel make 225 twips.
    const double letterHeight = QFontMetrics(dialog.font()).height() * twipsPerPixelY;
    // Without a ratio the table is untouched, and the geometry applied earlier still matches it.
    if (scaleForm(dialog.form(), letterHeight, twipsPerPixelY))
        dialog.applyGeometry();
}

} // namespace tolve

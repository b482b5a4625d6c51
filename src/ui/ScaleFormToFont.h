#pragma once

#include <optional>

namespace tolve {

class FormDialog;
struct ControlRow;
struct FormTable;

// The dialogs are laid out for a font in which "M" is 180 twips high.
inline constexpr double DesignLetterHeightTwips = 180;

// Which of a control's measures follow the dialog font.
enum class ScaledMeasures {
    All, // left, top, width, height
    LeftTopWidth, // the height follows the control's own font
    LeftTop, // a picture that takes its picture's size
};

// The kind decides: short text boxes (27 pixels or less) and drop-down lists
// keep their height, auto-sized pictures their size.
ScaledMeasures measuresFor(const ControlRow& control, double twipsPerPixelY);

// The ratio measured letter height / 180, or nothing when the height rounds
// to 180 and the dialog stays as laid out.
std::optional<float> scaleRatioFor(double letterHeightTwips);

// A measure times the ratio, rounded to a whole twip, halves to even.
int scaleTwips(int value, float ratio);

// Scales the form and each of its controls by the ratio that
// letterHeightTwips gives; returns whether anything changed.
bool scaleForm(FormTable& form, double letterHeightTwips, double twipsPerPixelY);

// Rescales a dialog and all its controls to the font it shows in: measures
// "M" in the dialog's font and applies the new geometry. Fonts stay as they
// are. FormDialog calls it for every dialog with an owner, before the
// dialog's load handler.
void scaleFormToFont(FormDialog& dialog);

} // namespace tolve

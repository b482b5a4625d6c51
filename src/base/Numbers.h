#pragma once

#include <QStringView>
#include <cstdint>

namespace tolve {

// The system's one rule for reading a number from text: the number at the
// start of the text, blanks (spaces, tabs, line breaks) anywhere skipped, an
// optional sign, digits, an optional point and more digits, or "&h" and hex
// digits. Reading stops at the first character that cannot continue the
// number; text that does not begin with a number reads as 0.
double readNumber(QStringView text);

// The value of a hexadecimal digit in either case, or -1.
int hexDigit(QChar c);

// Whether readNumber finds a number at the start of text at all, so that a
// reading of 0 can be told from text that only reads as 0.
bool beginsWithNumber(QStringView text);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// Twips as whole pixels of twipsPerPixel twips each, a half to the even
// neighbour: the one rule by which windows, dialogs, surfaces and copies
// turn twips into pixels, so that they meet at the same pixel. Not finite
// where the quotient is not, for the caller to bound. The float form divides
// in single precision, as the page pass measures.
double pixelsFromTwips(double twips, double twipsPerPixel);
double pixelsFromTwips(float twips, float twipsPerPixel);

// The points of a font pixels high on a display of twipsPerPixel twips a
// pixel: an inch is 1440 twips and 72 points.
float fontPointsFromPixels(double pixels, double twipsPerPixel);

// Rounded half to even, then held in a 16-bit or 32-bit signed field. Values
// that do not fit are clamped to the field's range instead of wrapping.
int16_t roundToInt16(double value);
int32_t roundToInt32(double value);

// Decimal text with at most seven significant digits, a point, no trailing
// zeros and no leading blank ("16", "10.5", "-3").
QString formatSingle(double value);

} // namespace tolve

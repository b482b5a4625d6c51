#pragma once

#include "ui/ControlRow.h"

#include <QRect>
#include <QString>

class QWidget;

namespace tolve {

// The object name a control is found by: its name, with the index in
// parentheses for a member of an indexed group ("Command1(0)").
QString controlObjectName(const QString& name, int index);

// Twips to whole pixels, halves to the even neighbour.
int twipsToPixels(double twips, double twipsPerPixel);
QRect twipsToPixels(const TwipsRect& rect, double twipsPerPixelX, double twipsPerPixelY);

// Creates the widget for one row of a control table as a child of parent,
// with its caption, font, default/cancel role and visibility; placing it is
// left to the caller, which knows the screen's twips per pixel.
QWidget* createControl(QWidget& parent, const ControlRow& entry);

// Captions mark access keys with "&" ("&&" for a plain ampersand); the text
// without those marks, for places that show no access key.
QString withoutAccessKeys(const QString& caption);

} // namespace tolve

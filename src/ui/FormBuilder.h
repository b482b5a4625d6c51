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
// with its caption, font, default/cancel role, visibility and the name
// assistive technology reads for it; placing it is left to the caller, which
// knows the screen's twips per pixel. labelBefore is the caption of the
// label before the row in tab order, or of the form where none is.
QWidget* createControl(QWidget& parent, const ControlRow& entry, const QString& labelBefore);

// What a screen reader calls a row's control: a button or check box its
// caption, a control that holds the reader's data (text box, list box,
// drop-down, folder tree) the label before it, both without "&"; labels
// are read by their text and pictures by nothing, as Qt reads them. A row
// given a name of its own is called by that.
QString accessibleNameOf(const ControlRow& entry, const QString& labelBefore);

// Captions mark access keys with "&" ("&&" for a plain ampersand); the text
// without those marks, for places that show no access key.
QString withoutAccessKeys(const QString& caption);

} // namespace tolve

#pragma once

#include "storylist/StoryList.h"

class QListWidget;

namespace tolve {

// A dialog holding the story list keeps it as a StoryList; its list box is
// the view, showing the names in the list's order, row for entry.

// The row of the selected entry, or -1. The current row is not enough: a
// list that gains the focus marks its first row current without selecting
// anything.
int selectedRow(const QListWidget& view);

// Replaces the view's rows by the list's names; afterwards selected is the
// selected row (-1 for none).
void showStoryNames(QListWidget& view, const StoryList& list, int selected = -1);

// While view has no selection, its first Up or Down selects the current
// row, or the first when there is none: Qt's list moves the current row
// without selecting where the key has nowhere to go (a one-entry list), so
// the entry could not be chosen from the keyboard. Home, End, PageUp and
// PageDown then jump from that row and select where they land, as they do
// with a selection.
void selectRowOnFirstMove(QListWidget& view);

} // namespace tolve

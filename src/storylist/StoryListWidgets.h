#pragma once

#include "storylist/StoryList.h"

class QListWidget;

// A dialog holding the story list keeps it in two list boxes: the names in
// List1, which the user sees, and the paths in the hidden List2.

// The row of the selected entry, or -1. The current row is not enough: a
// list that gains the focus marks its first row current without selecting
// anything.
int SelectedRow(const QListWidget& list);

// Replaces both lists' entries; afterwards selected is the selected row
// (-1 for none).
void ShowStoryList(QListWidget& names, QListWidget& paths, const StoryList& list, int selected = -1);

StoryList ShownStoryList(const QListWidget& names, const QListWidget& paths);

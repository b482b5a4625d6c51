#pragma once

class QWidget;

// The menu fmButton, shown modally next to owner (the main window); returns
// its MenuResult: 0 cancel, 1 end the viewer, 2 draw the page at PagePos.
int ShowMenu(QWidget& owner);

// The menu at startup, before any story is shown: "最初から(&S)", "再表示(&R)"
// and "ｷｬﾝｾﾙ" are disabled and the result is not read; the reader's choice
// arrives through StoryPath.
void ShowStartupMenu(QWidget& owner);

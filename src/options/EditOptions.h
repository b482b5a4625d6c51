#pragma once

class FileCaches;
class QWidget;
class Screen;
struct ViewerState;

// The options dialog (form fmOption), shown modally next to owner (the
// menu) on the settings of state; on OK it writes them and saves them.
// Sizes and font families come from screen; files are the caches of the
// owner's run, when it has them.
void EditOptions(QWidget& owner, ViewerState& state, const Screen& screen, FileCaches* files = nullptr);

#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tolve {

class Screen;

// What the menu opens of the story list. Both dialogs are shown modally next
// to owner and measured on screen; listPath is the list file.

// The story chooser fmList: the path of the chosen story after OK; nothing
// when it was cancelled or closed.
std::optional<QString> chooseStoryFromList(QWidget& owner, const QString& listPath, const Screen& screen);

// The list editor fmListEdit; its entry dialog looks for stories starting in
// dataDir.
void editStoryList(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen);

} // namespace tolve

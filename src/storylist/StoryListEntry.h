#pragma once

#include <QString>
#include <optional>

class QWidget;

// The story chooser fmList, shown modally next to owner (the menu). The path
// of the chosen story after OK; nothing when it was cancelled or closed.
std::optional<QString> ChooseStoryFromList(QWidget& owner);

// The list editor fmListEdit, shown modally next to owner (the menu).
void EditStoryList(QWidget& owner);

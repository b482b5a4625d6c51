#pragma once

class QWidget;

// The options dialog fmOption, shown modally next to owner (the menu); on OK
// it writes the settings fields and saves them.
void EditOptions(QWidget& owner);

#include "options/OptionsEntry.h"

void EditOptions(QWidget&) { }

#include "shell/MenuEntry.h"

// Until the menu exists the viewer behaves as if it was cancelled.
int ShowMenu(QWidget&)
{
    return 0;
}

void ShowStartupMenu(QWidget&) { }

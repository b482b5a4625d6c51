/*
 * Shows the menu modally; the startup variant disables parts of it first and discards the result.
 */
#include "shell/MenuEntry.h"

#include "shell/FmButton.h"
#include "shell/ViewerState.h"

int ShowMenu(QWidget& owner)
{
    FmButton menu(owner, TheViewerState());
    menu.ShowModal();
    return menu.MenuResult();
}

void ShowStartupMenu(QWidget& owner)
{
    FmButton menu(owner, TheViewerState());
    menu.DisableForStartup();
    menu.ShowModal();
}

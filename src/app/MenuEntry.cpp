/*
 * Runs a new FmButton modally over the shared viewer state; only ShowMenu passes its result back.
 */
#include "app/MenuEntry.h"

#include "app/MenuDialog.h"
#include "base/ViewerState.h"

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

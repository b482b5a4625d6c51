/*
 * Runs the options dialog on the shared viewer state.
 */
#include "options/OptionsEntry.h"

#include "options/FmOption.h"
#include "base/ViewerState.h"

void EditOptions(QWidget& owner)
{
    FmOption dialog(owner, TheViewerState());
    dialog.ShowModal();
}

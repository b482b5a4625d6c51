#include "options/OptionsEntry.h"

#include "options/FmOption.h"
#include "shell/ViewerState.h"

void EditOptions(QWidget& owner)
{
    FmOption dialog(owner, TheViewerState());
    dialog.ShowModal();
}

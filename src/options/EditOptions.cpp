#include "options/EditOptions.h"

#include "options/OptionsDialog.h"

void EditOptions(QWidget& owner, ViewerState& state, const Screen& screen)
{
    OptionsDialog dialog(owner, state, screen);
    dialog.Edit();
}

#include "options/EditOptions.h"

#include "options/OptionsDialog.h"

void EditOptions(QWidget& owner, ViewerState& state, const Screen& screen, FileCaches* files)
{
    OptionsDialog dialog(owner, state, screen, {}, files);
    dialog.Edit();
}

/*
 * Wraps one options dialog in a single call, passing on its result.
 */
#include "options/EditOptions.h"

#include "options/OptionsDialog.h"

namespace tolve {

std::optional<Options> editOptions(
    QWidget& owner, const Options& shown, const QString& iniPath, const Screen& screen, FileCaches* files)
{
    // A local, so the dialog is gone once the caller has the options.
    OptionsDialog dialog(owner, shown, iniPath, screen, {}, files);
    return dialog.edit();
}

} // namespace tolve

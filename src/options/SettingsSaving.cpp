/*
 * Saves confirmed settings and tells the user when that fails; the caller gets no result and
 * carries on either way.
 */
#include "options/SettingsSaving.h"

#include "base/Paths.h"
#include "base/SaveResult.h"
#include "base/Settings.h"
#include "ui/MessageBox.h"

namespace tolve {

void saveSettingsOrComplain(const Settings& settings, const QString& iniPath, QWidget& owner)
{
    const SaveResult saved = saveSettings(settings, iniPath);
    if (saved)
        return;
    // Both texts go into one arg() call, so a path that contains %2 is not itself filled in.
    showMessageBox(&owner,
        QStringLiteral("設定をファイルに保存できませんでした。\n%1\n%2\n\n変更した設定は、終了するまでこのまま使われます。")
            .arg(displayPath(iniPath), saveFailureText(saved.failure)),
        { .icon = MessageIcon::Exclamation }, programTitle());
}

SettingsKeeper savingSettingsTo(const QString& iniPath)
{
    // The path is captured by value, so the keeper can outlive the caller's string.
    return [iniPath](const Settings& confirmed, QWidget& dialog) { saveSettingsOrComplain(confirmed, iniPath, dialog); };
}

} // namespace tolve

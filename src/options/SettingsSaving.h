#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tolve {

struct Settings;

// What becomes of the settings confirmed in the options dialog: run as OK
// is pressed, while the dialog is still open, so that whatever is said of
// them (a failed save) stands over the dialog.
using SettingsKeeper = std::function<void(const Settings& confirmed, QWidget& dialog)>;

// Saves settings to iniPath; when that fails, says why in a message box over
// owner, and that the settings are still used until the viewer ends.
void saveSettingsOrComplain(const Settings& settings, const QString& iniPath, QWidget& owner);

// The keeper that saves to iniPath through saveSettingsOrComplain.
SettingsKeeper savingSettingsTo(const QString& iniPath);

} // namespace tolve

#pragma once

#include "base/SaveResult.h"

#include <QString>

struct ViewerState;
class Screen;

// The one section of the settings file.
inline constexpr char16_t SettingsSection[] = u"TOLVE";

// Reads the eight stored settings from IniPath into the state. A missing file
// or key gives the defaults; programName is the executable's name without
// its extension, for the default start file.
void LoadSettings(ViewerState& state, const Screen& screen, const QString& programName);

// Writes the eight settings to IniPath in one step (see ReplaceFile). On
// failure the reason comes back.
SaveResult SaveSettings(const ViewerState& state);

#pragma once

#include "base/SaveResult.h"

#include <QSize>
#include <QString>
#include <variant>

namespace tolve {

class Screen;

// The one section of the settings file.
inline constexpr char16_t SettingsSection[] = u"TOLVE";

// What the reader set in the options dialog, as the settings file keeps it
// between runs.
struct Settings final {
    // The window's size in pixels at startup; each side is held to the
    // 16-bit range the settings file has always written.
    QSize frame;
    bool centered = false;
    QString fontName;
    float fontSize = 0;
    bool pageSound = false;
    bool color256 = false;
    // The story shown when none is named, or "select" for the menu.
    QString startFile;

    bool operator==(const Settings&) const = default;
};

// One side of Settings::frame, through QSize's own accessors.
struct FrameSide final {
    int (QSize::*get)() const;
    void (QSize::*set)(int);
};
inline constexpr FrameSide FrameWidth { &QSize::width, &QSize::setWidth };
inline constexpr FrameSide FrameHeight { &QSize::height, &QSize::setHeight };

// Where one stored value lives in Settings. Its type is its encoding in the
// file: a frame side as a whole number held to 16 bits, a flag as 0 or 1
// (any other number read as on), a number in single precision, a text as
// it is.
using SettingMember = std::variant<FrameSide, bool Settings::*, float Settings::*, QString Settings::*>;

// Reads the eight stored settings from iniPath. A missing file or key gives
// the defaults; programName is the executable's name without its extension,
// for the default start file.
Settings loadSettings(const QString& iniPath, const Screen& screen, const QString& programName);

// Writes the eight settings to iniPath in one step (see ReplaceFile). On
// failure the reason comes back.
SaveResult saveSettings(const Settings& settings, const QString& iniPath);

} // namespace tolve

#include "base/Settings.h"

#include "base/Numbers.h"
#include "base/ProfileFile.h"
#include "base/ViewerState.h"
#include "base/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Section = QString::fromUtf16(SettingsSection);

int16_t ToField(int value)
{
    return int16_t(std::clamp(value, int(INT16_MIN), int(INT16_MAX)));
}

// Hand-edited flags may hold any number; anything but 0 means on.
int16_t ToFlag(int value)
{
    return value != 0 ? 1 : 0;
}

int DefaultSide(double twips, double twipsPerPixel, int limit)
{
    const double pixels = PixelsFromTwips(twips, twipsPerPixel);
    return pixels > limit ? limit : int(pixels);
}

} // namespace

void LoadSettings(ViewerState& state, const Screen& screen, const QString& programName)
{
    const ProfileFile profile(state.IniPath);
    const int defaultWidth = DefaultSide(screen.WidthTwips(), screen.TwipsPerPixelX(), 640);
    const int defaultHeight = DefaultSide(screen.HeightTwips(), screen.TwipsPerPixelY(), 480);
    state.FrameX = ToField(profile.ReadInt(Section, QStringLiteral("FRAMEX"), defaultWidth));
    state.FrameY = ToField(profile.ReadInt(Section, QStringLiteral("FRAMEY"), defaultHeight));
    state.Center = ToFlag(profile.ReadInt(Section, QStringLiteral("CENTER"), 0));
    state.Color256 = ToFlag(profile.ReadInt(Section, QStringLiteral("COLOR256"), 0));
    state.PageSound = ToFlag(profile.ReadInt(Section, QStringLiteral("PAGESOUND"), 0));
    state.FontName = profile.ReadString(Section, QStringLiteral("FONTNAME"), QStringLiteral("標準ゴシック"));
    state.FontSize = float(ReadNumber(profile.ReadString(Section, QStringLiteral("FONTSIZE"), QStringLiteral("16"))));
    state.StartFile = profile.ReadString(Section, QStringLiteral("TOLVEFILE"), programName + QStringLiteral(".tlv"));
}

SaveResult SaveSettings(const ViewerState& state)
{
    ProfileFile profile(state.IniPath);
    profile.WriteString(Section, QStringLiteral("FRAMEX"), QString::number(state.FrameX));
    profile.WriteString(Section, QStringLiteral("FRAMEY"), QString::number(state.FrameY));
    profile.WriteString(Section, QStringLiteral("CENTER"), QString::number(state.Center));
    profile.WriteString(Section, QStringLiteral("COLOR256"), QString::number(state.Color256));
    profile.WriteString(Section, QStringLiteral("PAGESOUND"), QString::number(state.PageSound));
    profile.WriteString(Section, QStringLiteral("FONTNAME"), state.FontName);
    profile.WriteString(Section, QStringLiteral("FONTSIZE"), FormatSingle(state.FontSize));
    profile.WriteString(Section, QStringLiteral("TOLVEFILE"), state.StartFile);
    return profile.Save();
}

#include "base/Settings.h"

#include "base/Numbers.h"
#include "base/ProfileFile.h"
#include "base/Screen.h"

#include <algorithm>
#include <cmath>

namespace tolve {

namespace {

const QString Section = QString::fromUtf16(SettingsSection);

int ToSide(int value)
{
    return std::clamp(value, int(INT16_MIN), int(INT16_MAX));
}

// Hand-edited flags may hold any number; anything but 0 means on.
bool ToFlag(int value)
{
    return value != 0;
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

int DefaultSide(double twips, double twipsPerPixel, int limit)
{
    const double pixels = PixelsFromTwips(twips, twipsPerPixel);
    return pixels > limit ? limit : int(pixels);
}

} // namespace

Settings loadSettings(const QString& iniPath, const Screen& screen, const QString& programName)
{
    const ProfileFile profile(iniPath);
    const int defaultWidth = DefaultSide(screen.WidthTwips(), screen.TwipsPerPixelX(), 640);
    const int defaultHeight = DefaultSide(screen.HeightTwips(), screen.TwipsPerPixelY(), 480);
    Settings settings;
    settings.frame = QSize(ToSide(profile.ReadInt(Section, QStringLiteral("FRAMEX"), defaultWidth)),
        ToSide(profile.ReadInt(Section, QStringLiteral("FRAMEY"), defaultHeight)));
    settings.centred = ToFlag(profile.ReadInt(Section, QStringLiteral("CENTER"), 0));
    settings.colour256 = ToFlag(profile.ReadInt(Section, QStringLiteral("COLOR256"), 0));
    settings.pageSound = ToFlag(profile.ReadInt(Section, QStringLiteral("PAGESOUND"), 0));
    settings.fontName = profile.ReadString(Section, QStringLiteral("FONTNAME"), QStringLiteral("標準ゴシック"));
    settings.fontSize = float(ReadNumber(profile.ReadString(Section, QStringLiteral("FONTSIZE"), QStringLiteral("16"))));
    settings.startFile = profile.ReadString(Section, QStringLiteral("TOLVEFILE"), programName + QStringLiteral(".tlv"));
    return settings;
}

SaveResult saveSettings(const Settings& settings, const QString& iniPath)
{
    ProfileFile profile(iniPath);
    profile.WriteString(Section, QStringLiteral("FRAMEX"), QString::number(ToSide(settings.frame.width())));
    profile.WriteString(Section, QStringLiteral("FRAMEY"), QString::number(ToSide(settings.frame.height())));
    profile.WriteString(Section, QStringLiteral("CENTER"), FlagText(settings.centred));
    profile.WriteString(Section, QStringLiteral("COLOR256"), FlagText(settings.colour256));
    profile.WriteString(Section, QStringLiteral("PAGESOUND"), FlagText(settings.pageSound));
    profile.WriteString(Section, QStringLiteral("FONTNAME"), settings.fontName);
    profile.WriteString(Section, QStringLiteral("FONTSIZE"), FormatSingle(settings.fontSize));
    profile.WriteString(Section, QStringLiteral("TOLVEFILE"), settings.startFile);
    return profile.Save();
}

} // namespace tolve

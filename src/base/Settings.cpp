/*
 * Turns the reader's options into text entries of one profile section and back. Loading works out
 * a default window size from the screen, then reads each key with its fallback; saving writes the
 * same keys and hands back the result of the profile's save. Both directions share the section
 * name and the 16-bit limit on window sides, so a key or format changed in one must change in the
 * other.
 */
#include "base/Settings.h"

#include "base/Numbers.h"
#include "base/ProfileFile.h"
#include "base/Screen.h"

#include <algorithm>
#include <cmath>

namespace tolve {

namespace {

const QString Section = QString::fromUtf16(SettingsSection);

int toSide(int value)
{
    // Out-of-range sides are clamped, not wrapped: 40000 becomes 32767. Zero and negative sides
    // within the range pass unchanged.
    return std::clamp(value, int(INT16_MIN), int(INT16_MAX));
}

// Hand-edited flags may hold any number; anything but 0 means on.
bool toFlag(int value)
{
    return value != 0;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

int defaultSide(double twips, double twipsPerPixel, int limit)
{
    const double pixels = pixelsFromTwips(twips, twipsPerPixel);
    // Comparing as double first means a huge screen never reaches the int conversion. With a limit
    // of 640, 1024 pixels give 640 and 600.7 give 600.
    return pixels > limit ? limit : int(pixels);
}

} // namespace

Settings loadSettings(const QString& iniPath, const Screen& screen, const QString& programName)
{
    const ProfileFile profile(iniPath);
    const int defaultWidth = defaultSide(screen.widthTwips(), screen.twipsPerPixelX(), 640);
    const int defaultHeight = defaultSide(screen.heightTwips(), screen.twipsPerPixelY(), 480);
    // dataFolder stays empty here, yet the defaulted comparison includes it, so freshly loaded
    // settings differ from ones whose folder is set.
    Settings settings;
    settings.frame = QSize(toSide(profile.readInt(Section, QStringLiteral("FRAMEX"), defaultWidth)),
        toSide(profile.readInt(Section, QStringLiteral("FRAMEY"), defaultHeight)));
    settings.centred = toFlag(profile.readInt(Section, QStringLiteral("CENTER"), 0));
    settings.colour256 = toFlag(profile.readInt(Section, QStringLiteral("COLOR256"), 0));
    settings.pageSound = toFlag(profile.readInt(Section, QStringLiteral("PAGESOUND"), 0));
    settings.fontName = profile.readString(Section, QStringLiteral("FONTNAME"), QStringLiteral("標準ゴシック"));
    // The size is a float, so it travels as text and is parsed here, even for the default.
    settings.fontSize = float(readNumber(profile.readString(Section, QStringLiteral("FONTSIZE"), QStringLiteral("16"))));
    settings.startFile = profile.readString(Section, QStringLiteral("TOLVEFILE"), programName + QStringLiteral(".tlv"));
    return settings;
}

SaveResult saveSettings(const Settings& settings, const QString& iniPath)
{
    ProfileFile profile(iniPath);
    profile.writeString(Section, QStringLiteral("FRAMEX"), QString::number(toSide(settings.frame.width())));
    profile.writeString(Section, QStringLiteral("FRAMEY"), QString::number(toSide(settings.frame.height())));
    profile.writeString(Section, QStringLiteral("CENTER"), flagText(settings.centred));
    profile.writeString(Section, QStringLiteral("COLOR256"), flagText(settings.colour256));
    profile.writeString(Section, QStringLiteral("PAGESOUND"), flagText(settings.pageSound));
    profile.writeString(Section, QStringLiteral("FONTNAME"), settings.fontName);
    profile.writeString(Section, QStringLiteral("FONTSIZE"), formatSingle(settings.fontSize));
    profile.writeString(Section, QStringLiteral("TOLVEFILE"), settings.startFile);
    return profile.save();
}

} // namespace tolve

/*
 * Reads and writes the settings through one table that pairs each key with the place of its value
 * in Settings. Loading builds the defaults first, then visits the table and reads each key with
 * its default as the fallback. Saving visits the same table, turns each value into text and hands
 * it to a ProfileFile, whose save() comes last. The kind of member an entry holds picks the
 * conversion in both directions, so the two visitors must stay in step.
 */
#include "base/Settings.h"

#include "base/Numbers.h"
#include "base/ProfileFile.h"
#include "base/Screen.h"

#include <algorithm>
#include <cmath>

namespace tolve {

namespace {

// Built during static initialization, so loading or saving must not run from another file's static
// initializer.
const QString Section = QString::fromUtf16(SettingsSection);

struct SettingKey final {
    const char16_t* name;
    SettingMember member;
};

// Every stored setting once, in the order a save writes the keys.
const SettingKey SettingKeys[] = {
    { u"FRAMEX", FrameWidth },
    { u"FRAMEY", FrameHeight },
    { u"CENTER", &Settings::centered },
    { u"COLOR256", &Settings::color256 },
    { u"PAGESOUND", &Settings::pageSound },
    { u"FONTNAME", &Settings::fontName },
    { u"FONTSIZE", &Settings::fontSize },
    { u"TOLVEFILE", &Settings::startFile },
};

// Merges the lambdas into one callable for std::visit. A kind added to SettingMember without a
// handler in both visitors does not compile.
template<class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template<class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Applied on reading and on writing: 40000 becomes 32767 either way.
int toSide(int value)
{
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
    // The limit is checked before the conversion, so a huge value never reaches int. 1920 pixels
    // with a limit of 640 give 640; below the limit the fraction is dropped.
    return pixels > limit ? limit : int(pixels);
}

// What a missing key reads as.
Settings defaultSettings(const Screen& screen, const QString& programName)
{
    // The three flags are not set below and stay false from their initializers.
    Settings settings;
    settings.frame = QSize(defaultSide(screen.widthTwips(), screen.twipsPerPixelX(), 640),
        defaultSide(screen.heightTwips(), screen.twipsPerPixelY(), 480));
    settings.fontName = QStringLiteral("標準ゴシック");
    settings.fontSize = 16;
    settings.startFile = programName + QStringLiteral(".tlv");
    return settings;
}

void readKey(const ProfileFile& profile, const SettingKey& key, const Settings& defaults, Settings& settings)
{
    const QString name = QString::fromUtf16(key.name);
    std::visit(Overloaded {
                   [&](FrameSide side) {
                       const int fallback = (defaults.frame.*side.get)();
                       (settings.frame.*side.set)(toSide(profile.readInt(Section, name, fallback)));
                   },
                   [&](bool Settings::*flag) { settings.*flag = toFlag(profile.readInt(Section, name, defaults.*flag)); },
                   [&](float Settings::*number) {
                       // The default takes the same way through text as a stored number, so both
                       // end in readNumber.
                       const QString text = profile.readString(Section, name, formatSingle(defaults.*number));
                       settings.*number = float(readNumber(text));
                   },
                   [&](QString Settings::*text) { settings.*text = profile.readString(Section, name, defaults.*text); },
               },
        key.member);
}

// The inverse of readKey: what it returns must be readable by the handler for the same kind there.
QString keyText(const Settings& settings, const SettingMember& member)
{
    return std::visit(Overloaded {
                          [&](FrameSide side) { return QString::number(toSide((settings.frame.*side.get)())); },
                          [&](bool Settings::*flag) { return flagText(settings.*flag); },
                          [&](float Settings::*number) { return formatSingle(settings.*number); },
                          [&](QString Settings::*text) { return settings.*text; },
                      },
        member);
}

} // namespace

Settings loadSettings(const QString& iniPath, const Screen& screen, const QString& programName)
{
    const ProfileFile profile(iniPath);
    const Settings defaults = defaultSettings(screen, programName);
    // A field added to Settings without an entry in SettingKeys would keep its initializer here
    // and never be saved.
    Settings settings;
    for (const SettingKey& key : SettingKeys)
        readKey(profile, key, defaults, settings);
    return settings;
}

SaveResult saveSettings(const Settings& settings, const QString& iniPath)
{
    ProfileFile profile(iniPath);
    for (const SettingKey& key : SettingKeys)
        profile.writeString(Section, QString::fromUtf16(key.name), keyText(settings, key.member));
    // Only this result reaches the caller.
    return profile.save();
}

} // namespace tolve

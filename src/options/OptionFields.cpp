/*
 * Translates settings into the texts and ticks of the options dialog and back. The way back starts
 * from a copy of the settings shown, so whatever the fields leave unselected or unreadable keeps
 * its former value.
 */
#include "options/OptionFields.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tolve {

namespace {

QString startFromMenu()
{
    return QString::fromUtf16(StartFromMenuWord);
}

// Converting a double outside the float range is undefined, so 1e39 is held at FLT_MAX first. NaN
// would pass through clamp, so callers rule it out.
float toSingle(double value)
{
    return float(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

} // namespace

OptionFields fieldsFromSettings(const Settings& settings, const QStringList& fonts, const FamilyOfName& familyOf)
{
    OptionFields fields;
    fields.dataDirectory = settings.dataFolder;
    fields.startFile = settings.startFile;
    fields.startFromMenu = settings.startFile == startFromMenu();
    // With no entry found the field's name stays empty and fontSelected false, which makes
    // settingsFromFields keep the old font name.
    const int fontEntry = fontEntryIndex(fonts, settings.fontName, familyOf);
    fields.fontSelected = fontEntry >= 0;
    if (fields.fontSelected)
        fields.fontName = fonts[fontEntry];
    fields.fontSize = formatSingle(settings.fontSize);
    fields.frameX = QString::number(settings.frame.width());
    fields.frameY = QString::number(settings.frame.height());
    fields.center = settings.centred;
    fields.color256 = settings.colour256;
    fields.pageSound = settings.pageSound;
    return fields;
}

Settings settingsFromFields(const OptionFields& fields, const Settings& shown)
{
    Settings settings = shown;
    settings.dataFolder = fields.dataDirectory;
    if (fields.fontSelected)
        settings.fontName = fields.fontName;
    // NaN differs from 0, so it needs its own test to keep the old size.
    if (const double size = readNumber(fields.fontSize); size != 0 && !std::isnan(size))
        settings.fontSize = toSingle(size);
    if (const double width = readNumber(fields.frameX); width != 0 && !std::isnan(width))
        settings.frame.setWidth(roundToInt16(width));
    if (const double height = readNumber(fields.frameY); height != 0 && !std::isnan(height))
        settings.frame.setHeight(roundToInt16(height));
    settings.centred = fields.center;
    settings.colour256 = fields.color256;
    settings.pageSound = fields.pageSound;
    // The tick outranks the text: while it is set, whatever the start-file box holds is dropped
    // for the menu word.
    settings.startFile = fields.startFromMenu ? startFromMenu() : fields.startFile;
    return settings;
}

QString directoryFromChooser(const QString& chosen)
{
    return withTrailingSeparator(chosen);
}

} // namespace tolve

#include "options/OptionFields.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tolve {

namespace {

QString StartFromMenu()
{
    return QString::fromUtf16(StartFromMenuWord);
}

float ToSingle(double value)
{
    return float(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

} // namespace

OptionFields fieldsFromSettings(const Settings& settings, const QStringList& fonts, const FamilyOfName& familyOf)
{
    OptionFields fields;
    fields.dataDirectory = settings.dataFolder;
    fields.startFile = settings.startFile;
    fields.startFromMenu = settings.startFile == StartFromMenu();
    const int fontEntry = FontEntryIndex(fonts, settings.fontName, familyOf);
    fields.fontSelected = fontEntry >= 0;
    if (fields.fontSelected)
        fields.fontName = fonts[fontEntry];
    fields.fontSize = FormatSingle(settings.fontSize);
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
    if (const double size = ReadNumber(fields.fontSize); size != 0 && !std::isnan(size))
        settings.fontSize = ToSingle(size);
    if (const double width = ReadNumber(fields.frameX); width != 0 && !std::isnan(width))
        settings.frame.setWidth(RoundToInt16(width));
    if (const double height = ReadNumber(fields.frameY); height != 0 && !std::isnan(height))
        settings.frame.setHeight(RoundToInt16(height));
    settings.centred = fields.center;
    settings.colour256 = fields.color256;
    settings.pageSound = fields.pageSound;
    settings.startFile = fields.startFromMenu ? StartFromMenu() : fields.startFile;
    return settings;
}

QString DirectoryFromChooser(const QString& chosen)
{
    return WithTrailingSeparator(chosen);
}

} // namespace tolve

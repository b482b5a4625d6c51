/*
 * Turns options into the texts and ticks of the dialog's controls and back again. Two tables pair
 * fields with settings through member pointers, and both directions loop over the same tables, so
 * a row added there is both shown and taken back. The font, the start file and the data folder
 * follow rules of their own and are handled outside the tables.
 */
#include "options/OptionFields.h"

#include "base/Numbers.h"
#include "base/Paths.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <variant>

namespace tolve {

namespace {

// A check box that holds its setting as it is.
struct FlagField final {
    bool OptionFields::*field;
    bool Settings::*setting;
};

const FlagField FlagFields[] = {
    { &OptionFields::center, &Settings::centered },
    { &OptionFields::color256, &Settings::color256 },
    { &OptionFields::pageSound, &Settings::pageSound },
};

// A text box that holds a number setting as text.
struct NumberField final {
    QString OptionFields::*field;
    // A frame side is read and written through the get and set of its FrameSide, a float setting
    // directly through the member pointer.
    std::variant<FrameSide, float Settings::*> setting;
};

const NumberField NumberFields[] = {
    { &OptionFields::fontSize, &Settings::fontSize },
    { &OptionFields::frameX, FrameWidth },
    { &OptionFields::frameY, FrameHeight },
};

QString startFromMenu()
{
    return QString::fromUtf16(StartFromMenuWord);
}

float toSingle(double value)
{
    // Converting a double beyond the float range is undefined, so 1e300 is held at FLT_MAX. NaN
    // would pass through the clamp; takeNumber drops it beforehand.
    return float(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

QString numberText(const Settings& settings, const NumberField& number)
{
    if (const auto* side = std::get_if<FrameSide>(&number.setting))
        return QString::number((settings.frame.*side->get)());
    return formatSingle(settings.*std::get<float Settings::*>(number.setting));
}

void takeNumber(const QString& text, const NumberField& number, Settings& settings)
{
    const double value = readNumber(text);
    // Returning here leaves the value copied from the shown settings.
    if (value == 0 || std::isnan(value))
        return;
    if (const auto* side = std::get_if<FrameSide>(&number.setting))
        (settings.frame.*side->set)(roundToInt16(value));
    else
        settings.*std::get<float Settings::*>(number.setting) = toSingle(value);
}

} // namespace

OptionFields fieldsFromOptions(const Options& shown, const QStringList& fonts, const FamilyOfName& familyOf)
{
    const Settings& settings = shown.settings;
    OptionFields fields;
    fields.dataDirectory = shown.dataFolder;
    fields.startFile = settings.startFile;
    fields.startFromMenu = settings.startFile == startFromMenu();
    // The field takes the list's spelling, which may differ from the settings' font name.
    const int fontEntry = fontEntryIndex(fonts, settings.fontName, familyOf);
    fields.fontSelected = fontEntry >= 0;
    if (fields.fontSelected)
        fields.fontName = fonts[fontEntry];
    for (const NumberField& number : NumberFields)
        fields.*number.field = numberText(settings, number);
    for (const FlagField& flag : FlagFields)
        fields.*flag.field = settings.*flag.setting;
    return fields;
}

Options optionsFromFields(const OptionFields& fields, const Settings& shown)
{
    // Starting from a copy keeps every setting that no field changes.
    Options options { shown, fields.dataDirectory };
    Settings& settings = options.settings;
    if (fields.fontSelected)
        settings.fontName = fields.fontName;
    for (const NumberField& number : NumberFields)
        takeNumber(fields.*number.field, number, settings);
    for (const FlagField& flag : FlagFields)
        settings.*flag.setting = fields.*flag.field;
    // The tick wins over the text. Typing the menu word without the tick stores the same value, so
    // the box opens ticked next time.
    settings.startFile = fields.startFromMenu ? startFromMenu() : fields.startFile;
    return options;
}

QString directoryFromChooser(const QString& chosen)
{
    return withTrailingSeparator(chosen);
}

} // namespace tolve

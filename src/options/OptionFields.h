#pragma once

#include "options/FontFamilies.h"

#include <QString>
#include <QStringList>

namespace tolve {

struct Settings;

// The start-file value that means "start from the menu".
inline constexpr char16_t StartFromMenuWord[] = u"select";

// What the options dialog shows and edits, as the texts and ticks of its
// controls; the font list's selection is the one entry chosen, if any.
struct OptionFields final {
    QString dataDirectory; // Text1
    QString startFile; // Text2
    bool startFromMenu = false; // Check3
    QString fontName; // the Combo1 entry selected
    bool fontSelected = false;
    QString fontSize; // Text5
    QString frameX; // Text3
    QString frameY; // Text4
    bool center = false; // Check1
    bool color256 = false; // Check2
    bool pageSound = false; // Check4
};

// The fields as the dialog opens on the settings; the font counts as
// selected when fonts holds an entry for it or for the family that draws it
// (fontEntryIndex), and the field holds that entry.
OptionFields fieldsFromSettings(const Settings& settings, const QStringList& fonts,
    const FamilyOfName& familyOf = drawingFamilyOf);

// The settings OK makes of the fields over those shown. A number field
// reading as 0 keeps its setting; frame sides too large for the 16-bit
// field the settings file has are held at its limit.
Settings settingsFromFields(const OptionFields& fields, const Settings& shown);

// The data directory the chooser's text gives: with a final separator added
// unless it has one.
QString directoryFromChooser(const QString& chosen);

} // namespace tolve

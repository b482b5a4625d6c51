#include "options/OptionFields.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/ViewerState.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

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

OptionFields FieldsFromState(const ViewerState& state, const QStringList& fonts, const FamilyOfName& familyOf)
{
    OptionFields fields;
    fields.dataDirectory = state.DataDir;
    fields.startFile = state.StartFile;
    fields.startFromMenu = state.StartFile == StartFromMenu();
    const int fontEntry = FontEntryIndex(fonts, state.FontName, familyOf);
    fields.fontSelected = fontEntry >= 0;
    if (fields.fontSelected)
        fields.fontName = fonts[fontEntry];
    fields.fontSize = FormatSingle(state.FontSize);
    fields.frameX = QString::number(state.FrameX);
    fields.frameY = QString::number(state.FrameY);
    fields.center = state.Center != 0;
    fields.color256 = state.Color256 != 0;
    fields.pageSound = state.PageSound != 0;
    return fields;
}

void TakeOverFields(const OptionFields& fields, ViewerState& state)
{
    state.DataDir = fields.dataDirectory;
    if (fields.fontSelected)
        state.FontName = fields.fontName;
    if (const double size = ReadNumber(fields.fontSize); size != 0 && !std::isnan(size))
        state.FontSize = ToSingle(size);
    if (const double width = ReadNumber(fields.frameX); width != 0 && !std::isnan(width))
        state.FrameX = RoundToInt16(width);
    if (const double height = ReadNumber(fields.frameY); height != 0 && !std::isnan(height))
        state.FrameY = RoundToInt16(height);
    state.Center = fields.center ? 1 : 0;
    state.Color256 = fields.color256 ? 1 : 0;
    state.PageSound = fields.pageSound ? 1 : 0;
    state.StartFile = fields.startFromMenu ? StartFromMenu() : fields.startFile;
}

QString DirectoryFromChooser(const QString& chosen)
{
    return WithTrailingSeparator(chosen);
}

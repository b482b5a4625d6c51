#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tolve {

// The family a font name stands for, as the installed fonts know it: a
// family's files give it under its Latin and its localised name (IPAGothic
// and IPAゴシック), and Qt lists it under one of them. Empty when no
// installed family has the name.
using FamilyOfName = std::function<QString(const QString& name)>;
QString installedFamilyOf(const QString& name);

// The installed family that draws text asked for by name: the family of
// that name, else, for a Windows face drawn through an installed stand-in
// ("ＭＳ ゴシック"), the stand-in's family. Empty when nothing installed
// draws it by name.
QString drawingFamilyOf(const QString& name);

// The families the font list offers: each once, without the " [foundry]"
// Qt adds where several foundries make a family of the same name
// ("Nimbus Sans [urw]"). The order is kept.
QStringList fontFamilyChoices(const QStringList& families);

// The entry a settings file's font name selects: the entry equal to it,
// else the entry of the family it is another name of; -1 when none.
int fontEntryIndex(const QStringList& entries, const QString& fontName, const FamilyOfName& familyOf = drawingFamilyOf);

} // namespace tolve

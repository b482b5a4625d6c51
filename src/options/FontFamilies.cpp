#include "options/FontFamilies.h"

#include "drawing/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>

namespace tolve {

QString installedFamilyOf(const QString& name)
{
    // Unknown names would match a fallback font: only a family the
    // database knows by this name, under any of its names, counts.
    if (name.isEmpty() || !QFontDatabase::hasFamily(name))
        return {};
    const QString family = QFontInfo(QFont(name)).family();
    // The database ignores letter case; the settings' font name does not.
    if (family != name && family.compare(name, Qt::CaseInsensitive) == 0)
        return {};
    return family;
}

QString drawingFamilyOf(const QString& name)
{
    if (const QString family = installedFamilyOf(name); !family.isEmpty())
        return family;
    // The stand-in is named as the substitution table spells it, in any
    // letter case: the database gives its own spelling.
    const QString standIn = familyFor(name);
    if (standIn == name || !QFontDatabase::hasFamily(standIn))
        return {};
    return QFontInfo(QFont(standIn)).family();
}

QStringList fontFamilyChoices(const QStringList& families)
{
    static const QRegularExpression foundrySuffix(QStringLiteral(R"( \[[^\]]*\]$)"));
    QStringList choices;
    QSet<QString> seen;
    for (QString family : families) {
        family.remove(foundrySuffix);
        if (family.isEmpty() || seen.contains(family))
            continue;
        seen.insert(family);
        choices << family;
    }
    return choices;
}

int fontEntryIndex(const QStringList& entries, const QString& fontName, const FamilyOfName& familyOf)
{
    if (const qsizetype exact = entries.indexOf(fontName); exact >= 0)
        return int(exact);
    const QString family = familyOf ? familyOf(fontName) : QString();
    if (family.isEmpty())
        return -1;
    return int(entries.indexOf(family));
}

} // namespace tolve

/*
 * Enters Windows font names in QFont's process-wide substitution table, each pointing to a list of
 * gothic or mincho families. The work is done once, on the first call.
 */
#include "shell/toolkit/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace {

// The order is the order of preference, so a family placed earlier wins over later ones that are
// also installed.
const QStringList& GothicFamilies()
{
    static const QStringList families { QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic") };
    return families;
}

const QStringList& MinchoFamilies()
{
    static const QStringList families { QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
        QStringLiteral("Noto Serif CJK JP"), QStringLiteral("TakaoMincho") };
    return families;
}

} // namespace

void RegisterFontSubstitutes()
{
    // A plain flag with no lock, so calls must not overlap between threads.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    const QStringList gothicNames { QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
        QStringLiteral("MS Gothic"), QStringLiteral("MS PGothic"), QStringLiteral("MS UI Gothic"),
        QStringLiteral("標準ゴシック"), QStringLiteral("ゴシック"), QStringLiteral("Osaka"),
        QStringLiteral("メイリオ"), QStringLiteral("Meiryo"), QStringLiteral("System"),
        QStringLiteral("MS Sans Serif") };
    const QStringList minchoNames { QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝"),
        QStringLiteral("MS Mincho"), QStringLiteral("MS PMincho"), QStringLiteral("標準明朝"),
        QStringLiteral("明朝") };
    // Stories hand font names over upper-cased; register both spellings.
    for (const QString& name : gothicNames) {
        QFont::insertSubstitutions(name, GothicFamilies());
        // A name without small Latin letters comes back unchanged, and this second call then adds
        // nothing new.
        QFont::insertSubstitutions(name.toUpper(), GothicFamilies());
    }
    for (const QString& name : minchoNames) {
        QFont::insertSubstitutions(name, MinchoFamilies());
        QFont::insertSubstitutions(name.toUpper(), MinchoFamilies());
    }
}

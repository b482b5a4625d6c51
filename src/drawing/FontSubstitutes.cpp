#include "drawing/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace tolve {

namespace {

enum class Design { Gothic, Mincho };

// A face name old stories use. The MS faces and the generic names that
// stood for them draw each line exactly one em high; the others came with
// leading of their own.
struct LegacyFace final {
    QStringView name;
    Design design;
    bool cellGrid;
};

constexpr LegacyFace LegacyFaces[] = {
    { u"ＭＳ ゴシック", Design::Gothic, true },
    { u"ＭＳ Ｐゴシック", Design::Gothic, true },
    { u"MS Gothic", Design::Gothic, true },
    { u"MS PGothic", Design::Gothic, true },
    { u"MS UI Gothic", Design::Gothic, true },
    { u"標準ゴシック", Design::Gothic, true },
    { u"ゴシック", Design::Gothic, false },
    { u"Osaka", Design::Gothic, false },
    { u"メイリオ", Design::Gothic, false },
    { u"Meiryo", Design::Gothic, false },
    { u"System", Design::Gothic, false },
    { u"MS Sans Serif", Design::Gothic, false },
    { u"ＭＳ 明朝", Design::Mincho, true },
    { u"ＭＳ Ｐ明朝", Design::Mincho, true },
    { u"MS Mincho", Design::Mincho, true },
    { u"MS PMincho", Design::Mincho, true },
    { u"標準明朝", Design::Mincho, true },
    { u"明朝", Design::Mincho, false },
};

const QStringList& gothicFamilies()
{
    static const QStringList families { QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic") };
    return families;
}

const QStringList& minchoFamilies()
{
    static const QStringList families { QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
        QStringLiteral("Noto Serif CJK JP"), QStringLiteral("TakaoMincho") };
    return families;
}

const LegacyFace* legacyFace(const QString& fontName)
{
    const auto* const found = std::find_if(std::begin(LegacyFaces), std::end(LegacyFaces),
        [&fontName](const LegacyFace& face) { return fontName.compare(face.name, Qt::CaseInsensitive) == 0; });
    return found == std::end(LegacyFaces) ? nullptr : found;
}

// Qt looks a name it does not hold up in fontconfig's fallbacks before it
// tries the substitutes, and that search costs more than drawing a page; a
// font asked for in more than one family searches them again for the rest.
// Which families are installed does not change while the viewer runs.
QString firstInstalled(const QString& name)
{
    const QStringList substitutes = QFont::substitutes(name);
    const auto found = std::find_if(substitutes.begin(), substitutes.end(),
        [](const QString& family) { return QFontDatabase::hasFamily(family); });
    return found == substitutes.end() ? QString() : *found;
}

const QString& installedFamily(Design design)
{
    registerFontSubstitutes();
    static const QString gothic = firstInstalled(QStringLiteral("MS Gothic"));
    static const QString mincho = firstInstalled(QStringLiteral("MS Mincho"));
    return design == Design::Gothic ? gothic : mincho;
}

} // namespace

void registerFontSubstitutes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // Stories hand font names over upper-cased; register both spellings.
    for (const LegacyFace& face : LegacyFaces) {
        const QStringList& families = face.design == Design::Gothic ? gothicFamilies() : minchoFamilies();
        const QString name = face.name.toString();
        QFont::insertSubstitutions(name, families);
        QFont::insertSubstitutions(name.toUpper(), families);
    }
}

QString familyFor(const QString& fontName)
{
    const LegacyFace* const face = legacyFace(fontName);
    if (!face)
        return fontName;
    const QString& installed = installedFamily(face->design);
    return installed.isEmpty() ? fontName : installed;
}

bool keepsCellGrid(const QString& fontName)
{
    const LegacyFace* const face = legacyFace(fontName);
    return face && face->cellGrid;
}

} // namespace tolve

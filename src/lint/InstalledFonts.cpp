#include "lint/InstalledFonts.h"

#include "drawing/FontSubstitutes.h"
#include "drawing/PageFont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tolve {

namespace {

// A story names a few fonts; one that names fonts without end forgets them.
constexpr qsizetype MaxRemembered = 1024;

} // namespace

std::optional<QString> InstalledFonts::substituteFor(const QString& name, const PageFont& drawn)
{
    const auto known = m_known.constFind(name);
    if (known != m_known.cend())
        return *known;
    std::optional<QString> substitute;
    if (!QFontDatabase::hasFamily(familyFor(name)))
        substitute = QFontInfo(drawn.font()).family();
    if (m_known.size() >= MaxRemembered)
        m_known.clear();
    return *m_known.insert(name, substitute);
}

} // namespace tolve

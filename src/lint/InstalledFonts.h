#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace tolve {

class PageFont;

// Which font names a story gives are drawn in a font of another name, as
// the page's font machinery finds them: a legacy face stands for the
// installed family registered for it, any other name must be installed.
class InstalledFonts final {
public:
    // The family that draws name instead, or nothing when name (or the
    // family that stands for it) is installed. drawn holds the font the page
    // made of name, as it is asked for only then.
    std::optional<QString> substituteFor(const QString& name, const PageFont& drawn);

private:
    QHash<QString, std::optional<QString>> m_known;
};

} // namespace tolve

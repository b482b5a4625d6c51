/*
 * Strips control characters from a text, scanning it first so that a copy is built only when there
 * is something to drop.
 */
#include "drawing/UnshownCharacters.h"

#include <algorithm>

namespace tolve {

namespace {

bool isUnshownControl(QChar c)
{
    // Surrogates lie above 0x9F, so testing single UTF-16 units cannot split a pair.
    const char16_t code = c.unicode();
    return (code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F);
}

} // namespace

QString withoutControlCharacters(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), isUnshownControl))
        return text;
    QString shown;
    shown.reserve(text.size());
    std::copy_if(text.cbegin(), text.cend(), std::back_inserter(shown), [](QChar c) { return !isUnshownControl(c); });
    return shown;
}

} // namespace tolve

#include "base/CaseFold.h"

namespace tolve {

namespace {

void appendFolded(QString& folded, char32_t code)
{
    // Upper-casing in full gives several letters for ß, ŉ, the ligatures ﬀ
    // to ﬆ and Greek with iota subscript; the capital of ı is I and that of
    // ſ is S. Folding the capitals puts each letter with every other letter
    // that shares its capital.
    folded += QString::fromUcs4(&code, 1).toUpper().toCaseFolded();
}

} // namespace

QString foldCase(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            folded += QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendFolded(folded, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            folded += QChar(c);
            continue;
        }
        appendFolded(folded, c);
    }
    return folded;
}

} // namespace tolve

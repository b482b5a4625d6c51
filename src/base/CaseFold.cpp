#include "base/CaseFold.h"

namespace {

void AppendFolded(QString& folded, char32_t code)
{
    const QString letter = QString::fromUcs4(&code, 1);
    const QString upper = letter.toUpper();
    // A letter whose capital is several letters (ß, ŉ, the ligatures ﬀ to
    // ﬆ, Greek with iota subscript) folds to those letters folded: that is
    // the full folding of every such letter.
    folded += upper.size() > letter.size() ? upper.toCaseFolded() : letter.toCaseFolded();
}

} // namespace

QString FoldCase(QStringView text)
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
            AppendFolded(folded, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            folded += QChar(c);
            continue;
        }
        AppendFolded(folded, c);
    }
    return folded;
}

#pragma once

#include <QString>
#include <QStringView>

namespace tolve {

// Names compared regardless of letter case are compared by their capitals,
// folded: story arguments are upper-cased, so a name must match the capitals
// it turns into. A capital may be several letters ("straße" becomes
// "STRASSE"), and a capital may stand for several small letters ("I" for
// "i" and the dotless "ı"), so each letter is upper-cased in full first and
// then folded. Qt's own folding maps each letter to one letter only and
// leaves "ı" apart from "I".
QString foldCase(QStringView text);

} // namespace tolve

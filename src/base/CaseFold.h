#pragma once

#include <QString>
#include <QStringView>

// Names compared regardless of letter case are compared by their full
// Unicode case folding, in which one letter may become several: "straße"
// and "STRASSE" (the upper-cased form a story argument takes) fold alike.
// Qt's own folding maps each letter to one letter only.
QString FoldCase(QStringView text);

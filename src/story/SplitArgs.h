#pragma once

#include <QString>
#include <QStringView>
#include <array>

// The argument args of one command line. Arguments after the tenth are
// dropped; an empty slot means "not given".
using ArgSlots = std::array<QString, 10>;

// Cuts the text after the line's first "=" at every ",", trims each piece,
// upper-cases it and fills the args in order. All args are emptied first.
void SplitArgs(QStringView line, ArgSlots& args);

inline bool IsGiven(const QString& slot)
{
    return !slot.isEmpty();
}

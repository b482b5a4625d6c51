#pragma once

#include <QString>

class QWidget;

// Message box style values as stored in the system's forms: buttons in the
// low bits, the icon above them, the default button above that.
namespace MessageStyle {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultSecond = 256;
}

// The button a message box was left with.
namespace MessageAnswer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}

// Shows a modal message box and returns the button pressed. Closing it
// without a button gives Cancel, or No where there is no Cancel button, or
// OK for a box with OK alone.
int ShowMessageBox(QWidget* owner, const QString& text, int style, const QString& caption);

// The program's title, the caption of its message boxes.
inline QString ProgramTitle()
{
    return QStringLiteral("TOLVE");
}

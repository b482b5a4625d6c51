/*
 * Beeps, then shows a critical message that the file was not found.
 */
#include "shell/MissingStory.h"

#include "shell/toolkit/MessageBox.h"

#include <QApplication>

void ReportMissingStory(QWidget* owner)
{
    QApplication::beep();
    ShowMessageBox(owner, QStringLiteral("TOLVE ファイルが見つかりません"), MessageStyle::Critical, ProgramTitle());
}

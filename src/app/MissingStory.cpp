#include "app/MissingStory.h"

#include "ui/MessageBox.h"

#include <QApplication>

void ReportMissingStory(QWidget* owner)
{
    QApplication::beep();
    ShowMessageBox(owner, QStringLiteral("TOLVE ファイルが見つかりません"), { .icon = MessageIcon::Critical }, ProgramTitle());
}

#include "app/MissingStory.h"

#include "story/MissingStoryMessage.h"
#include "ui/MessageBox.h"

#include <QApplication>

void ReportMissingStory(QWidget* owner)
{
    QApplication::beep();
    ShowMessageBox(owner, MissingStoryMessage(), { .icon = MessageIcon::Critical }, ProgramTitle());
}

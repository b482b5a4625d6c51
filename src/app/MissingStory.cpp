#include "app/MissingStory.h"

#include "story/MissingStoryMessage.h"
#include "ui/MessageBox.h"

#include <QApplication>

namespace tolve {

void ReportMissingStory(QWidget* owner)
{
    QApplication::beep();
    ShowMessageBox(owner, MissingStoryMessage(), { .icon = MessageIcon::Critical }, ProgramTitle());
}

} // namespace tolve

/*
 * Beeps first, then puts the shared missing-story message in a critical box under the program's
 * title.
 */
#include "app/MissingStory.h"

#include "story/MissingStoryMessage.h"
#include "ui/MessageBox.h"

#include <QApplication>

namespace tolve {

void reportMissingStory(QWidget* owner)
{
    QApplication::beep();
    showMessageBox(owner, missingStoryMessage(), { .icon = MessageIcon::Critical }, programTitle());
}

} // namespace tolve

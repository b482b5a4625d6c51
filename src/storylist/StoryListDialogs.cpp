/*
 * Runs the story chooser or the list editor as a local object: exec() blocks until the user is
 * done, and the chooser's path is read before the dialog is destroyed.
 */
#include "storylist/StoryListDialogs.h"

#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryListEditor.h"

namespace tolve {

std::optional<QString> chooseStoryFromList(QWidget& owner, const QString& listPath, const Screen& screen)
{
    StoryChooserDialog dialog(owner, listPath, screen);
    dialog.exec();
    return dialog.chosenPath();
}

void editStoryList(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen)
{
    StoryListEditor dialog(owner, listPath, dataDir, screen);
    dialog.exec();
}

} // namespace tolve

#include "storylist/StoryListDialogs.h"

#include "storylist/StoryChooserDialog.h"
#include "storylist/StoryListEditor.h"

namespace tolve {

std::optional<QString> ChooseStoryFromList(QWidget& owner, const QString& listPath, const Screen& screen)
{
    StoryChooserDialog dialog(owner, listPath, screen);
    dialog.exec();
    return dialog.ChosenPath();
}

void EditStoryList(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen)
{
    StoryListEditor dialog(owner, listPath, dataDir, screen);
    dialog.exec();
}

} // namespace tolve

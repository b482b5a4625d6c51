/*
 * Shows the story chooser or list editor modally; the chooser's path counts only when
 * DialogResult() is 0.
 */
#include "storylist/StoryListEntry.h"

#include "storylist/FmList.h"
#include "storylist/FmListEdit.h"

std::optional<QString> ChooseStoryFromList(QWidget& owner)
{
    FmList dialog(owner);
    dialog.ShowModal();
    if (dialog.DialogResult() != 0)
        return std::nullopt;
    return dialog.ChosenPath();
}

void EditStoryList(QWidget& owner)
{
    FmListEdit dialog(owner);
    dialog.ShowModal();
}

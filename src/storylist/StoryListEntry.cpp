#include "storylist/StoryListEntry.h"

std::optional<QString> ChooseStoryFromList(QWidget&)
{
    return std::nullopt;
}

void EditStoryList(QWidget&) { }

#pragma once

#include <QString>

namespace tolve {

// The one error a reader meets before any page: the story named cannot be
// found. The viewer shows it in a box; both programs print it, with the
// path they tried, on standard error.
QString missingStoryMessage();
void printMissingStory(const QString& storyPath);

} // namespace tolve

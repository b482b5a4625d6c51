/*
 * Words the message for a story that cannot be found and prints it with the path, flushed at once.
 */
#include "story/MissingStoryMessage.h"

#include "base/Paths.h"

#include <cstdio>

namespace tolve {

QString missingStoryMessage()
{
    return QStringLiteral("TOLVE ファイルが見つかりません");
}

void printMissingStory(const QString& storyPath)
{
    std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(missingStoryMessage()), qUtf8Printable(displayPath(storyPath)));
    std::fflush(stderr);
}

} // namespace tolve

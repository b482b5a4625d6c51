#include "story/MissingStoryMessage.h"

#include "base/Paths.h"

#include <cstdio>

namespace tolve {

QString MissingStoryMessage()
{
    return QStringLiteral("TOLVE ファイルが見つかりません");
}

void PrintMissingStory(const QString& storyPath)
{
    std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(MissingStoryMessage()), qUtf8Printable(DisplayPath(storyPath)));
    std::fflush(stderr);
}

} // namespace tolve

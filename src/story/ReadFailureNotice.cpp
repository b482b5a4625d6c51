/*
 * Decides when a failed read is told and words the message. One remembered path is enough, since a
 * failure in another story replaces it.
 */
#include "story/ReadFailureNotice.h"

#include "base/Paths.h"

namespace tolve {

namespace {

QString headline()
{
    return QStringLiteral("ストーリーファイルを読み込めませんでした。");
}

} // namespace

bool ReadFailureNotice::isDue(PageResult result, const QString& storyPath)
{
    switch (result) {
    case PageResult::Drawn:
        m_told.clear();
        return false;
    // The remembered path stays, so a story already told of is not told again after a turn that
    // could not open it.
    case PageResult::NotOpened:
        // Told as a missing story by the caller.
        return false;
    case PageResult::ReadFailed:
        if (m_told == storyPath)
            return false;
        m_told = storyPath;
        return true;
    }
    return false;
}

QString readFailureMessage(const QString& storyPath)
{
    // Both values go into one arg() call, so a "%1" within the path is not replaced.
    return QStringLiteral("%1\n%2\n\n読み込めたところまでを表示しています。次にページを送ると、このページから読み直します。")
        .arg(headline(), displayPath(storyPath));
}

QString readFailureLine(const QString& storyPath)
{
    return QStringLiteral("%1 %2").arg(headline(), displayPath(storyPath));
}

} // namespace tolve

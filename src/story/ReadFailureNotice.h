#pragma once

#include "story/PageTurn.h"

#include <QString>

namespace tolve {

// Tells the reader of a story that could not be read to its page's end:
// once, when its turn fails, and not again at every turn while the disk
// stays bad; a turn that reads its page whole, or another story, lets a new
// failure be told again.
class ReadFailureNotice final {
public:
    // Whether the failure of this turn is one to tell.
    bool isDue(PageResult result, const QString& storyPath);

private:
    // The story whose failure was told last and has not been read whole
    // since.
    QString m_told;
};

// The message box's text, naming the story by its shown path.
QString readFailureMessage(const QString& storyPath);
// The same on one line, for standard error.
QString readFailureLine(const QString& storyPath);

} // namespace tolve

#pragma once

class QString;
class QWidget;

namespace tolve {

struct StoryListLoad;

// Once dialog is up, tells the user that the list file at listPath is there
// but was not read (it cannot be read, or it is too large), naming the file,
// so that they know the list shown is not what the file holds. Says nothing
// for a list that was read or is missing.
void reportUnreadStoryListWhenShown(QWidget& dialog, const StoryListLoad& load, const QString& listPath);

// Tells the user that the list file at listPath, which could not be read, is
// not written over, naming the file.
void reportListNotOverwritten(QWidget& owner, const QString& listPath);

// Asks whether to write over the list file at listPath, which someone else
// has changed since the editor read it, naming the file; true for "はい".
// "いいえ", the default, keeps the file as it is now.
bool askToOverwriteChangedList(QWidget& owner, const QString& listPath);

} // namespace tolve

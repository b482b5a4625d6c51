#pragma once

#include "story/FileLocator.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace tolve {

// How quickly a save is taken up, in milliseconds.
struct FollowTiming final {
    // A change must stay as it is this long before it is shown: an editor
    // writes a story in several steps, and a story caught between two is
    // read again once it has settled, not shown half.
    int settle = 80;
    // Besides the file system's notices, which a rename, a network folder
    // or a full notice queue can lose, the files are looked at this often.
    int poll = 500;
};

// The files a page depends on as one look finds them: the story first, then
// every file the page named, each where its name leads now.
using FollowedFiles = QList<LocatedFile>;

// Follows the files of the page shown, for an author who edits them: says
// changed() once they differ from what the page was drawn from and have
// settled. Saves in place and saves by rename (a new file put in the old
// one's place) are both seen: every file's folder is watched too, and each
// file is watched again after it was replaced.
class StoryFollower final : public QObject {
    Q_OBJECT

public:
    // look finds the files as they are now, in the order of the page's.
    StoryFollower(std::function<FollowedFiles()> look, FollowTiming timing, QObject* parent = nullptr);

    // The page now shown was drawn from these files.
    void follow(const FollowedFiles& shown);

signals:
    void changed();

private:
    void check();
    void watchAgain();

    std::function<FollowedFiles()> m_look;
    FollowTiming m_timing;
    FollowedFiles m_shown;
    // A change seen but not yet settled, and since when it has stood.
    std::optional<FollowedFiles> m_pending;
    QElapsedTimer m_pendingSince;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
};

} // namespace tolve

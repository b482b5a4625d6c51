#include "app/StoryFollower.h"


#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace tolve {

StoryFollower::StoryFollower(std::function<FollowedFiles()> look, FollowTiming timing, QObject* parent)
    : QObject(parent)
    , m_look(std::move(look))
    , m_timing(timing)
{
    m_settle.setSingleShot(true);
    // A coarse timer may fire a little early, before the change has stood
    // its time, and would be started again for as long once more.
    m_settle.setTimerType(Qt::PreciseTimer);
    connect(&m_settle, &QTimer::timeout, this, &StoryFollower::check);
    connect(&m_poll, &QTimer::timeout, this, &StoryFollower::check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &StoryFollower::check);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &StoryFollower::check);
    m_poll.start(m_timing.poll);
}

void StoryFollower::follow(const FollowedFiles& shown)
{
    m_shown = shown;
    m_pending.reset();
    m_settle.stop();
    watchAgain();
}

void StoryFollower::check()
{
    // Nothing is followed before the first page is shown.
    if (m_shown.isEmpty())
        return;
    watchAgain();
    FollowedFiles now = m_look();
    if (now == m_shown) {
        m_pending.reset();
        m_settle.stop();
        return;
    }
    if (m_pending && *m_pending == now && m_pendingSince.elapsed() >= m_timing.settle) {
        m_pending.reset();
        emit changed();
        return;
    }
    if (!m_pending || !(*m_pending == now)) {
        m_pending = std::move(now);
        m_pendingSince.start();
        m_settle.start(m_timing.settle);
        return;
    }
    // The same change, seen again before it has stood its time: the look
    // is due once that time is up, not later.
    if (!m_settle.isActive())
        m_settle.start(int(std::max<qint64>(m_timing.settle - m_pendingSince.elapsed(), 1)));
}

// A file replaced by a rename, or removed and written again, has left the
// watch with its old inode; watching its path again follows the new one.
void StoryFollower::watchAgain()
{
    QStringList paths;
    for (const LocatedFile& file : m_shown) {
        if (file.path.isEmpty())
            continue;
        paths.append(file.path);
        paths.append(QFileInfo(file.path).absolutePath());
    }
    paths.removeDuplicates();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString& path : paths) {
        if (!watched.contains(path) && QFileInfo::exists(path))
            missing.append(path);
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

} // namespace tolve

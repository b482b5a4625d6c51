#pragma once

#include <QList>
#include <QString>

namespace tolve {

// The picture files of a run in its --out folder: one a turn, named by the
// turn's number.
class TurnFiles final {
public:
    explicit TurnFiles(const QString& folder);

    // folder/turn-0012.png for turn 12.
    QString pathOf(int turn) const;
    void written(int turn) { m_written.append(turn); }

    // What is said on standard error once the run is done: the files it
    // wrote, and, for a run from the first turn, the files of an earlier and
    // longer run still in the folder, which the reader might take for this
    // run's.
    void report(bool wholeRun) const;

private:
    QList<int> leftOver() const;

    QString m_folder;
    QList<int> m_written;
};

} // namespace tolve

#pragma once

#include "base/FileStamp.h"
#include "base/Settings.h"
#include "story/LocatedFile.h"
#include "story/PageTurn.h"
#include "story/PrintedPage.h"
#include "story/SessionState.h"
#include "story/SurfaceState.h"
#include "story/WatchedWindow.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>

namespace tolve {

// Everything a page turn is drawn from but the files the page names and
// the page it may draw over.
struct PageInputs final {
    FileStamp storyStamp;
    Settings settings;
    SessionState state;
    SurfaceState surface;
    double windowWidth = 0;
    double windowHeight = 0;

    bool operator==(const PageInputs&) const = default;
};

// A finished page and what its turn did, kept to be shown again.
struct KeptPage final {
    PageInputs inputs;
    // By the argument that named each one.
    QHash<QString, LocatedFile> files;
    // The page drawn over, where the page lets it show; null otherwise.
    QImage previous;
    QImage image;
    SurfaceState surfaceAfter;
    SessionState stateAfter;
    QList<WindowCall> windowCalls;
    qint64 nextPosition = 1;
    PageTurn turn;
    // What the page printed, heard again when it is shown again.
    PrintedPage printed;
};

// Finished pages kept by the story, the page's offset and its picture turn;
// the least recently shown go first once their pixels pass the budget, so
// a page drawn at twice the resolution counts four times.
class KeptPages final {
public:
    explicit KeptPages(qint64 budgetBytes = qint64(64) << 20)
        : m_pages(qsizetype(budgetBytes))
    {
    }

    // The page kept for this place, now the most recently used; null if
    // none. Valid until the next keep().
    KeptPage* find(const QString& storyPath, qint64 offset, int pictureTurn);
    // A page larger than the whole budget is not kept.
    void keep(const QString& storyPath, qint64 offset, int pictureTurn, KeptPage page);
    void forget(const QString& storyPath, qint64 offset, int pictureTurn);

    // A kept page was shown instead of drawing one.
    void noteShown() { ++m_shown; }
    qint64 shownCount() const { return m_shown; }

    qint64 heldBytes() const { return m_pages.totalCost(); }
    int count() const { return int(m_pages.count()); }

private:
    QCache<QString, KeptPage> m_pages;
    qint64 m_shown = 0;
};

} // namespace tolve

#pragma once

#include "base/Paths.h"
#include "story/LocatedFile.h"
#include "story/PageHost.h"
#include "story/PrintedPage.h"
#include "story/StorySession.h"

#include <QHash>
#include <QString>

namespace tolve {

// The state of one page turn of a session, created afresh for every turn.
struct PagePass final {
    PagePass(StorySession& storySession, PageHost& pageHost);

    // Cells follow the base font size: twipsPerPixelX x fontSize / 2 across
    // by twipsPerPixelY x fontSize down.
    void computeCells();
    // The file a command's argument names, as a story reference finds it;
    // none when the host's confinement refuses it, as for a missing name.
    // Within a turn an argument is looked up once: a page that names one
    // file on every line costs a lookup, not one a line.
    StoryReference locate(const QString& argument) const;

    StorySession& session;
    PageHost& host;
    float twipsPerPixelX;
    float twipsPerPixelY;
    QString storyFolder;
    float cellX = 0;
    float cellY = 0;
    float cursorX = 0;
    float cursorY = 0;
    bool continueLine = false;
    // The picture lines met so far; held to the 16-bit range like the
    // session's picture turn it is compared with.
    int pictureIndex = 0;
    bool pageEnd = false;
    bool restart = false;
    // A picture of this page waits for a later turn in 256-colour mode.
    bool morePictures = false;
    // Where given, every file the page names is noted here by its argument,
    // as locate() found it.
    QHash<QString, LocatedFile>* located = nullptr;
    // What this pass printed and drew, for the page's listeners.
    PrintedPage printed;
    // The documents found that printed no line this turn, and whether they
    // could be opened: such a document costs its line no second reading.
    QHash<QString, bool> silentDocuments;
    // At most this many arguments and documents are remembered, so that no
    // page of millions of names makes the turn hold them all.
    static constexpr qsizetype MaxRemembered = 4096;

    // A file the page named was there but could not be read whole, or a
    // picture not decoded: the next showing must try it again, so the page
    // is not kept.
    bool readFailed = false;

private:
    mutable QHash<QString, StoryReference> m_references;
};

} // namespace tolve

#pragma once

#include "drawing/FixedScreen.h"
#include "headless/HeadlessViewer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

namespace tolve {

// Writes a story into a temporary folder and turns its pages headless on a
// 640 x 480 surface at 15 twips per pixel, collecting the trace of each turn.
//
// A traced reading keeps no pages, and the viewer keeps them: so every turn
// is also made by a reading beside it, untraced and keeping its pages, from
// the same state, twice, so that the second shows the page kept; it must
// show and hold the same.
class StoryHarness final {
public:
    explicit StoryHarness(int colorDepth = 32, int width = 640, int height = 480);
    // The same page, its session reading through the caches given.
    explicit StoryHarness(const SessionCaches& caches);
    // The same page on another screen.
    explicit StoryHarness(const FixedScreen& screen);

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Lines joined with CR LF, encoded as code page 932.
    void setStory(const QStringList& lines);
    void setStoryBytes(const QByteArray& bytes) { session.relocateStory(write(QStringLiteral("story.tlv"), bytes)); }

    // One page turn; the operations it drew.
    QList<QJsonObject> turn();
    // Only the operations of one kind.
    static QList<QJsonObject> ops(const QList<QJsonObject>& ops, const QString& kind);
    static QStringList texts(const QList<QJsonObject>& recorded);

    QTemporaryDir dir;
    QBuffer buffer;
    // What the viewer would have shown in message boxes, one line each.
    QStringList told;
    HeadlessViewer viewer;
    StorySession& session = viewer.session();
    QtSurface& page = viewer.page();
    HeadlessWindow& window = viewer.window();
    // Null for a cache switched off.
    PictureCache* pictures = session.pictures();
    DocumentCache* documents = session.documents();
    // Off for a test that counts the bytes its turns read: the reading
    // beside reads them too.
    bool alsoKeptAndUntraced = true;

private:
    void turnBeside();

    QStringList m_toldBeside;
    bool m_besideTurned = false;
    HeadlessViewer m_beside;
};

} // namespace tolve

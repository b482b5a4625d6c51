#pragma once

#include "story/Startup.h"
#include "base/ViewerState.h"
#include "headless/HeadlessWindow.h"
#include "drawing/LoadSurface.h"
#include "drawing/QtSurface.h"
#include "drawing/FixedScreen.h"
#include "headless/TraceWriter.h"
#include "headless/TracingSurface.h"
#include "story/DocumentCache.h"
#include "story/PageHost.h"
#include "story/PictureCache.h"
#include "story/RenderPage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

// Writes a story into a temporary folder and turns its pages headless on a
// 640 x 480 surface at 15 twips per pixel, collecting the trace of each turn.
class StoryHarness final {
public:
    explicit StoryHarness(int colorDepth = 32, int width = 640, int height = 480)
        : page(15, 15, width, height)
        , window(page, 15, 15, &trace)
        , traced(page, trace)
        , host { screen, traced, load, window, &pictures, &documents }
    {
        buffer.open(QIODevice::ReadWrite);
        state.FrameX = int16_t(width);
        state.FrameY = int16_t(height);
        state.FontName = QStringLiteral("標準ゴシック");
        state.FontSize = 16;
        PrepareFirstPage(state, screen, colorDepth);
        page.SetBitsPerPixel(colorDepth);
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Lines joined with CR LF, encoded as code page 932.
    void SetStory(const QStringList& lines);
    void SetStoryBytes(const QByteArray& bytes) { state.StoryPath = Write(QStringLiteral("story.tlv"), bytes); }

    // One page turn; the operations it drew.
    QList<QJsonObject> Turn();
    // Only the operations of one kind.
    static QList<QJsonObject> Ops(const QList<QJsonObject>& ops, const QString& kind);
    static QStringList Texts(const QList<QJsonObject>& ops);

    QTemporaryDir dir;
    FixedScreen screen { 1024, 768, 96 };
    QtSurface page;
    QBuffer buffer;
    TraceWriter trace { buffer };
    HeadlessWindow window;
    TracingSurface traced;
    LoadSurface load { 15, 15 };
    PictureCache pictures;
    DocumentCache documents;
    ViewerState state;
    PageHost host;
};

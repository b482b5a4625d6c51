#pragma once

#include "shell/Startup.h"
#include "shell/ViewerState.h"
#include "shell/toolkit/HeadlessWindow.h"
#include "shell/toolkit/LoadSurface.h"
#include "shell/toolkit/QtSurface.h"
#include "shell/toolkit/Screen.h"
#include "story/PageHost.h"
#include "story/PictureCache.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A story in a temporary folder and everything a page turn draws on, as the
// viewer sets it up: a 640 x 480 surface at 96 DPI.
class BenchStory final {
public:
    BenchStory();

    QString Write(const QString& name, const QByteArray& bytes);
    void SetStory(const QByteArray& bytes);
    // Dates every file of the story's folder, and the folder, an hour back.
    void AgeFiles();
    void Turn();
    // Forgets the decoded pictures, as a first showing would find them.
    void ForgetPictures();

    QTemporaryDir dir;
    FixedScreen screen { 1024, 768, 96 };
    QtSurface page { 15, 15, 640, 480 };
    HeadlessWindow window { page, 15, 15 };
    LoadSurface load { 15, 15 };
    std::unique_ptr<PictureCache> pictures = std::make_unique<PictureCache>();
    ViewerState state;
};

// A 24-bit Windows bitmap of the size, with some variety in its pixels.
QByteArray MakeBitmap(int width, int height);

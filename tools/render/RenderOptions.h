#pragma once

#include <QString>
#include <QList>
#include <QStringList>

namespace tolve {

// The renderer's command line. Other tools call it: options are only ever
// added, never changed.
struct RenderOptions final {
    QString story;
    QString outDir;
    int turns = 0; // 0: until the story is back at its first page
    // Not 0: only this page turn is drawn, the turns before it run without
    // drawing.
    int page = 0;
    int width = 0; // 0: the settings' window size
    int height = 0;
    int screenWidth = 1024;
    int screenHeight = 768;
    int dpi = 96;
    int depth = 32;
    QString ini;
    bool trace = false;
    // Turns after which the resident memory is printed on standard error.
    QList<int> memoryReportTurns;
    // Device pixels per pixel: drawn as on a screen scaled by it.
    double scale = 1;
    // Not 0: only the first page is drawn, fitted into a square of this many
    // pixels, and written as a PNG file to thumbnailOut, for file managers.
    int thumbnailSize = 0;
    QString thumbnailOut;
    bool help = false;
    bool version = false;
    QString error; // not empty: the command line was bad
};

RenderOptions parseRenderOptions(const QStringList& arguments);
QString renderUsage();

} // namespace tolve

#pragma once

#include "base/Paths.h"
#include "base/ViewerState.h"
#include "story/PageHost.h"

#include <QString>

// The state of one call of RenderPage, created afresh for every call.
struct PagePass final {
    PagePass(ViewerState& viewerState, PageHost& pageHost);

    // Cells follow the base font size: tx x FontSize / 2 by ty x FontSize.
    void ComputeCells();
    // The file a command's argument names, as a story reference finds it;
    // none when the host's confinement refuses it, as for a missing name.
    StoryReference Locate(const QString& argument) const;

    ViewerState& state;
    PageHost& host;
    float tx;
    float ty;
    QString StoryFolder;
    float CellX = 0;
    float CellY = 0;
    float CursorX = 0;
    float CursorY = 0;
    bool ContinueLine = false;
    int16_t PictureIndex = 0;
    bool pageEnd = false;
    bool restart = false;
};

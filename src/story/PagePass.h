#pragma once

#include "base/ViewerState.h"
#include "story/PageHost.h"
#include "story/SplitArgs.h"

#include <QString>

// The state of one call of RenderPage, created afresh for every call.
struct PagePass final {
    PagePass(ViewerState& viewerState, PageHost& pageHost);

    // Cells follow the base font size: tx x FontSize / 2 by ty x FontSize.
    void ComputeCells();

    ViewerState& state;
    PageHost& host;
    float tx;
    float ty;
    QString StoryFolder;
    float CellX = 0;
    float CellY = 0;
    ArgSlots args;
    float CursorX = 0;
    float CursorY = 0;
    bool ContinueLine = false;
    int16_t PictureIndex = 0;
    bool pageEnd = false;
    bool restart = false;
};

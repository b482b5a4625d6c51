#pragma once

#include "base/ViewerState.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

// Settings as a reader might have them, for the options dialog's tests.
inline ViewerState SampleOptionsState()
{
    ViewerState state;
    state.DataDir = "/home/reader/stories/";
    state.StartFile = "select";
    state.FontName = "IPAGothic";
    state.FontSize = 10.5F;
    state.FrameX = 640;
    state.FrameY = 480;
    state.Center = 1;
    state.Color256 = 0;
    state.PageSound = 1;
    return state;
}

// The three ways of leaving a shown dialog without OK: its cancel button
// (index 1 of the button group), Esc, and the close box.
template<class Dialog>
std::vector<std::function<void(Dialog&)>> WaysToCancel(const char* buttonGroup)
{
    return {
        [buttonGroup](Dialog& shown) { QTest::mouseClick(shown.template Control<QPushButton>(buttonGroup, 1), Qt::LeftButton); },
        [](Dialog& shown) { QTest::keyClick(shown.focusWidget(), Qt::Key_Escape); },
        [](Dialog& shown) { shown.close(); },
    };
}

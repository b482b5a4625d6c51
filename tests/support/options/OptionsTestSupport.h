#pragma once

#include "DialogTestSupport.h"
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
// (named cancelButton), Esc, and the close box.
inline std::vector<std::function<void(QWidget&)>> WaysToCancel(const char* cancelButton)
{
    return {
        [cancelButton](QWidget& shown) { QTest::mouseClick(&Named<QPushButton>(shown, cancelButton), Qt::LeftButton); },
        [](QWidget& shown) { QTest::keyClick(shown.focusWidget(), Qt::Key_Escape); },
        [](QWidget& shown) { shown.close(); },
    };
}

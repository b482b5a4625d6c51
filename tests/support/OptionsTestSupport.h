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

// The control a dialog built from its table row named objectName, as a
// test acting like a user finds it ("Text1", "Command1(0)"); a missing or
// other control stops the test program, as the test cannot go on.
template<class Widget>
Widget& Named(QWidget& dialog, const char* objectName)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(objectName), Qt::FindDirectChildrenOnly);
    if (!widget)
        qFatal("%s has no control %s of the kind the test expects", qPrintable(dialog.objectName()), objectName);
    return *widget;
}

// The three ways of leaving a shown dialog without OK: its cancel button
// (named cancelButton), Esc, and the close box.
template<class Dialog>
std::vector<std::function<void(Dialog&)>> WaysToCancel(const char* cancelButton)
{
    return {
        [cancelButton](Dialog& shown) { QTest::mouseClick(&Named<QPushButton>(shown, cancelButton), Qt::LeftButton); },
        [](Dialog& shown) { QTest::keyClick(shown.focusWidget(), Qt::Key_Escape); },
        [](Dialog& shown) { shown.close(); },
    };
}

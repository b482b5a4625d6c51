#pragma once

#include "DialogTestSupport.h"
#include "options/Options.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

namespace tolve {

// Settings as a reader might have them, for the options dialog's tests.
inline Settings sampleOptionsSettings()
{
    Settings settings;
    settings.startFile = "select";
    settings.fontName = "IPAGothic";
    settings.fontSize = 10.5F;
    settings.frame = QSize(640, 480);
    settings.centered = true;
    settings.color256 = false;
    settings.pageSound = true;
    return settings;
}

// The sample settings with a data folder typed earlier in the run.
inline Options sampleOptions()
{
    return { sampleOptionsSettings(), QStringLiteral("/home/reader/stories/") };
}

// A way of leaving a shown dialog, named for the test that fails with it.
struct WayToCancel final {
    const char* name;
    std::function<void(QWidget&)> leave;
};

// The three ways of leaving a shown dialog without OK: its cancel button
// (of the role cancelButton), Esc, and the close box.
inline std::vector<WayToCancel> waysToCancel(ControlRole cancelButton)
{
    return {
        { "cancel button",
            [cancelButton](QWidget& shown) { QTest::mouseClick(&control<QPushButton>(shown, cancelButton), Qt::LeftButton); } },
        { "Esc", [](QWidget& shown) { QTest::keyClick(shown.focusWidget(), Qt::Key_Escape); } },
        { "close box", [](QWidget& shown) { shown.close(); } },
    };
}

} // namespace tolve

#pragma once

#include "app/ViewerArguments.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tolve {

class Screen;
struct Settings;
class ViewerWindow;
struct WindowPlace;

// The story named by the command tail or by the settings' start file, a
// plain start file name being looked for in startFolder. None when the start
// file asks for the menu ("select", letter case respected).
std::optional<QString> chooseStory(const Settings& settings, const QString& commandTail, const QString& startFolder);

// Where the main window goes at startup: the settings' frame size, centred
// on the screen when the settings say so, else at the screen's corner.
WindowPlace startupFramePlace(const Settings& settings, const Screen& screen);

// How the start ended: with the shown main window, or with none and the
// status the program ends with at once: 0 when the menu was left without a
// story, 1 when the story file is missing.
struct ViewerStart final {
    std::unique_ptr<ViewerWindow> window;
    int exitStatus = 0;
};

// Starts the viewer: reads the settings beside executablePath or in the
// configuration folder, and opens the story the arguments (those after the
// program's name), the start file or the menu give. A missing story is said
// in a message box and, with the path tried, on standard error.
ViewerStart startViewer(const QStringList& arguments, const QString& executablePath);

} // namespace tolve

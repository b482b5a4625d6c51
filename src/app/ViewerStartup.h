#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tolve {

struct Settings;
class ViewerWindow;

// What the words after the program's name ask for: "--help" or
// "--version" alone print the usage or the version; anything else names the
// story to show.
enum class ViewerRequest {
    ShowStory,
    PrintUsage,
    PrintVersion,
};
ViewerRequest requestOf(const QStringList& arguments);

// What "--help" prints.
QString viewerUsage();

// The whole command tail: Linux hands over the words already split, so they
// are joined again by single spaces and "tolve my story.tlv" opens the same
// file as tolve "my story.tlv". A leading "--" only marks the end of the
// options, so that "tolve -- --help" opens the story named "--help".
QString commandTail(const QStringList& arguments);

// The story named by the command tail or by the settings' start file, a
// plain start file name being looked for in startFolder. None when the start
// file asks for the menu ("select", letter case respected).
std::optional<QString> chooseStory(const Settings& settings, const QString& commandTail, const QString& startFolder);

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

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct ViewerState;
class ViewerWindow;

// The whole command tail: Linux hands over the words already split, so they
// are joined again by single spaces and "tolve my story.tlv" opens the same
// file as tolve "my story.tlv".
QString CommandTail(const QStringList& arguments);

// The story named by the command tail or by the start file. False when the
// start file asks for the menu ("select", letter case respected).
bool ChooseStory(ViewerState& state, const QString& commandTail, const QString& programFolder);

// Starts the viewer on the run's state, which the caller owns and keeps
// while the window lives: arguments are those after the program's name.
// Returns the shown main window, or none when the program is to end at once
// (no story chosen in the menu, or the story file missing).
std::unique_ptr<ViewerWindow> StartViewer(ViewerState& state, const QStringList& arguments, const QString& executablePath);

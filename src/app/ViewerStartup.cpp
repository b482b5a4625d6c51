#include "app/ViewerStartup.h"

#include "app/MenuDialog.h"
#include "app/ViewerWindow.h"
#include "app/MissingStory.h"
#include "base/Paths.h"
#include "app/ProgramFiles.h"
#include "base/Settings.h"
#include "story/Startup.h"
#include "base/ViewerState.h"
#include "drawing/DesktopScreen.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MenuRequest = QStringLiteral("select");

// The main window loaded only to be the owner the menu is placed next to;
// it is never shown, and closed again once the reader has chosen.
void ChooseStoryInMenu(ViewerState& state)
{
    ViewerWindow owner(state);
    owner.move(0, 0);
    ShowStartupMenu(owner, state, owner.ScreenOf(), &owner.Files());
    owner.close();
}

// The settings may live in a configuration folder that does not exist yet;
// saving them must not fail for that.
void MakeFolderOf(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace

QString CommandTail(const QStringList& arguments)
{
    return arguments.join(u' ');
}

bool ChooseStory(ViewerState& state, const QString& commandTail, const QString& programFolder)
{
    if (!commandTail.isEmpty()) {
        state.StoryPath = commandTail;
        return true;
    }
    if (state.StartFile == MenuRequest)
        return false;
    state.StoryPath = HasSeparator(state.StartFile) ? state.StartFile : programFolder + state.StartFile;
    return true;
}

std::unique_ptr<ViewerWindow> StartViewer(ViewerState& state, const QStringList& arguments, const QString& executablePath)
{
    const DesktopScreen screen;
    state.PageShown = 0;

    const ProgramFiles files = LocateProgramFiles(executablePath, UserConfigFolder());
    state.IniPath = files.iniPath;
    state.ListPath = files.listPath;
    MakeFolderOf(state.IniPath);
    MakeFolderOf(state.ListPath);
    LoadSettings(state, screen, files.name);

    if (!ChooseStory(state, CommandTail(arguments), files.folder)) {
        ChooseStoryInMenu(state);
        if (state.StoryPath.isEmpty() || state.StoryPath == MenuRequest)
            return nullptr;
    }

    const QString story = ResolveExistingFile(state.StoryPath);
    if (story.isEmpty()) {
        ReportMissingStory(nullptr);
        return nullptr;
    }
    // Legacy paths (backslashes, other letter case) are opened as found.
    state.StoryPath = story;

    auto window = std::make_unique<ViewerWindow>(state);
    // The base font, the bookkeeping, the depth of the page surface and the
    // 256-colour switch-off; none of it is read while the window loads.
    PrepareFirstPage(state, screen, window->PageSurface().BitsPerPixel());
    const FramePlace place = StartupFramePlace(state, screen);
    window->Move(place.left, place.top, place.width, place.height);
    window->show();
    return window;
}

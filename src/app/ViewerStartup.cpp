#include "app/ViewerStartup.h"

#include "app/MenuDialog.h"
#include "app/MissingStory.h"
#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/MakeFolders.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "base/ViewerState.h"
#include "drawing/DesktopScreen.h"
#include "story/MissingStoryMessage.h"
#include "story/Startup.h"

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
    if (const qsizetype slash = path.lastIndexOf(u'/'); slash > 0)
        MakeFolders(path.first(slash));
}

} // namespace

ViewerRequest RequestOf(const QStringList& arguments)
{
    if (arguments == QStringList { QStringLiteral("--help") })
        return ViewerRequest::PrintUsage;
    if (arguments == QStringList { QStringLiteral("--version") })
        return ViewerRequest::PrintVersion;
    return ViewerRequest::ShowStory;
}

QString ViewerUsage()
{
    return QStringLiteral(
        "usage: tolve [STORY]\n"
        "       tolve -- STORY\n"
        "  shows STORY page by page; without it, the start file named in the settings,\n"
        "  or the menu when that is \"select\". Everything after the program's name is\n"
        "  the story's path, spaces included; name a story that begins with \"-\" as\n"
        "  ./-name or after --\n"
        "  --help     show this text (alone on the command line)\n"
        "  --version  print the version (alone on the command line)\n"
        "exit status: 0 the viewer was ended or left without a story, 1 the story could\n"
        "not be opened at start-up\n");
}

QString CommandTail(const QStringList& arguments)
{
    if (arguments.value(0) == u"--")
        return arguments.mid(1).join(u' ');
    return arguments.join(u' ');
}

bool ChooseStory(ViewerState& state, const QString& commandTail, const QString& startFolder)
{
    if (!commandTail.isEmpty()) {
        state.StoryPath = commandTail;
        return true;
    }
    if (state.StartFile == MenuRequest)
        return false;
    state.StoryPath = HasSeparator(state.StartFile) ? state.StartFile : startFolder + state.StartFile;
    return true;
}

ViewerStart StartViewer(ViewerState& state, const QStringList& arguments, const QString& executablePath)
{
    const DesktopScreen screen;
    state.PageShown = 0;

    const ProgramFiles files = LocateProgramFiles(executablePath, UserConfigFolder());
    state.IniPath = files.iniPath;
    state.ListPath = files.listPath;
    MakeFolderOf(state.IniPath);
    MakeFolderOf(state.ListPath);
    LoadSettings(state, screen, files.name);

    if (!ChooseStory(state, CommandTail(arguments), files.startFolder)) {
        ChooseStoryInMenu(state);
        if (state.StoryPath.isEmpty() || state.StoryPath == MenuRequest)
            return {};
    }

    const QString story = ResolveExistingFile(state.StoryPath);
    if (story.isEmpty()) {
        // Started from a shell or a script, the viewer says which path it
        // tried, which the message box does not.
        PrintMissingStory(state.StoryPath);
        ReportMissingStory(nullptr);
        return { nullptr, 1 };
    }
    // Legacy paths (backslashes, other letter case) are opened as found.
    state.StoryPath = story;

    auto window = std::make_unique<ViewerWindow>(state);
    // The base font, the bookkeeping, the depth of the page surface and the
    // 256-colour switch-off; none of it is read while the window loads.
    PrepareFirstPage(state, screen, window->PageSurface().bitsPerPixel());
    const FramePlace place = StartupFramePlace(state, screen);
    window->Move(place.left, place.top, place.width, place.height);
    window->show();
    return { std::move(window), 0 };
}

#include "app/ViewerStartup.h"

#include "app/MenuDialog.h"
#include "app/MissingStory.h"
#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/MakeFolders.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "drawing/DesktopScreen.h"
#include "story/MissingStoryMessage.h"
#include "story/StorySession.h"

#include <variant>

namespace tolve {

namespace {

const QString MenuRequest = QStringLiteral("select");

// The main window loaded only to be the owner the menu is placed next to;
// it is never shown, and closed again once the reader has chosen.
MenuOutcome chooseStoryInMenu(const Settings& settings, const ProgramFiles& files)
{
    ViewerWindow owner(settings, QString(), files);
    owner.move(0, 0);
    const MenuOutcome outcome
        = showStartupMenu(owner, { QString(), settings, QString(), files.iniPath, files.listPath }, owner.screenOf(),
            &owner.files());
    owner.close();
    return outcome;
}

QString storyOf(const MenuOutcome& outcome)
{
    const ShowStoryAt* story = outcome.choice ? std::get_if<ShowStoryAt>(&*outcome.choice) : nullptr;
    return story ? story->path : QString();
}

// The settings may live in a configuration folder that does not exist yet;
// saving them must not fail for that.
void makeFolderOf(const QString& path)
{
    if (const qsizetype slash = path.lastIndexOf(u'/'); slash > 0)
        makeFolders(path.first(slash));
}

} // namespace

ViewerRequest requestOf(const QStringList& arguments)
{
    if (arguments == QStringList { QStringLiteral("--help") })
        return ViewerRequest::PrintUsage;
    if (arguments == QStringList { QStringLiteral("--version") })
        return ViewerRequest::PrintVersion;
    return ViewerRequest::ShowStory;
}

QString viewerUsage()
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

QString commandTail(const QStringList& arguments)
{
    if (arguments.value(0) == u"--")
        return arguments.mid(1).join(u' ');
    return arguments.join(u' ');
}

std::optional<QString> chooseStory(const Settings& settings, const QString& commandTail, const QString& startFolder)
{
    if (!commandTail.isEmpty())
        return commandTail;
    if (settings.startFile == MenuRequest)
        return std::nullopt;
    return hasSeparator(settings.startFile) ? settings.startFile : startFolder + settings.startFile;
}

ViewerStart startViewer(const QStringList& arguments, const QString& executablePath)
{
    const DesktopScreen screen;

    const ProgramFiles files = locateProgramFiles(executablePath, userConfigFolder());
    makeFolderOf(files.iniPath);
    makeFolderOf(files.listPath);
    Settings settings = loadSettings(files.iniPath, screen, files.name);

    // Each run starts with no data folder; one set in the start-up menu's
    // options dialog lasts for the run.
    QString dataFolder;
    std::optional<QString> chosen = chooseStory(settings, commandTail(arguments), files.startFolder);
    if (!chosen) {
        const MenuOutcome outcome = chooseStoryInMenu(settings, files);
        if (outcome.settings)
            settings = *outcome.settings;
        dataFolder = outcome.dataFolder;
        chosen = storyOf(outcome);
        if (chosen->isEmpty() || *chosen == MenuRequest)
            return {};
    }

    const QString story = resolveExistingFile(*chosen);
    if (story.isEmpty()) {
        // Started from a shell or a script, the viewer says which path it
        // tried, which the message box does not.
        printMissingStory(*chosen);
        reportMissingStory(nullptr);
        return { nullptr, 1 };
    }

    // Legacy paths (backslashes, other letter case) are opened as found.
    auto window = std::make_unique<ViewerWindow>(settings, story, files, dataFolder);
    const FramePlace place = startupFramePlace(settings, screen);
    window->moveAndResize(place.left, place.top, place.width, place.height);
    window->show();
    return { std::move(window), 0 };
}

} // namespace tolve

#include "app/ViewerStartup.h"

#include "app/MainFormDesign.h"
#include "app/MenuDialog.h"
#include "app/MissingStory.h"
#include "app/ProgramFiles.h"
#include "app/ViewerWindow.h"
#include "base/FileCaches.h"
#include "base/MakeFolders.h"
#include "base/Paths.h"
#include "base/Screen.h"
#include "base/Settings.h"
#include "drawing/DesktopScreen.h"
#include "drawing/DeviceResolution.h"
#include "story/PageWindow.h"
#include "story/MissingStoryMessage.h"

#include <QWidget>
#include <variant>

namespace tolve {

namespace {

const QString MenuRequest = QStringLiteral("select");

// No window is loaded before a story is chosen, so the menu is placed next
// to one that stands in for it: the main window as designed, at the screen's
// corner, never shown. What the menu's dialogs learn of folders and encodings
// lasts as long as the menu.
MenuOutcome chooseStoryInMenu(const Settings& settings, const ProgramFiles& files, const Screen& screen)
{
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    owner.setFont(mainFormFont());
    owner.setGeometry(0, 0, DeviceResolution::sidePixels(MainForm.place.width, screen.twipsPerPixelX()),
        DeviceResolution::sidePixels(MainForm.place.height, screen.twipsPerPixelY()));
    FileCaches caches;
    MenuDialog menu(owner, { QString(), settings, savingSettingsTo(files.iniPath), QString(), files.listPath },
        screen, &caches);
    menu.disableForStartup();
    return menu.run();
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

WindowPlace startupFramePlace(const Settings& settings, const Screen& screen)
{
    WindowPlace place;
    place.width = float(settings.frame.width() * screen.twipsPerPixelX());
    place.height = float(settings.frame.height() * screen.twipsPerPixelY());
    if (settings.centered) {
        const QPointF origin = centeredOn(screen, place.width, place.height);
        place.left = origin.x();
        place.top = origin.y();
    }
    return place;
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

    const ViewerArguments asked = readViewerArguments(arguments);
    // Each run starts with no data folder; one set in the start-up menu's
    // options dialog lasts for the run.
    QString dataFolder;
    std::optional<QString> chosen = chooseStory(settings, asked.tail, files.startFolder);
    if (!chosen) {
        const MenuOutcome outcome = chooseStoryInMenu(settings, files, screen);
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
    window->openAtTurn(asked.page);
    if (asked.watch)
        window->followStory();
    window->moveTo(startupFramePlace(settings, screen));
    window->show();
    return { std::move(window), 0 };
}

} // namespace tolve

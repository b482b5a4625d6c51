#pragma once

namespace tolve {

class Screen;
class Surface;
class LoadedPicture;
class StoryWindow;
class FolderConfinement;

// What a page pass draws on and asks about: the screen's metrics, the page
// surface, the off-screen picture files are loaded into, the main window, and
// which files it may read. The viewer window and the headless viewer each
// supply their own; the caches are the session's.
struct PageHost final {
    const Screen& screen;
    Surface& page;
    LoadedPicture& load;
    StoryWindow& window;
    // The folder tree a story's files must lie in; none means any file the
    // reader can read, as a reader who opened the story chose.
    const FolderConfinement* confinement = nullptr;
};

} // namespace tolve

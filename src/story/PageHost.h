#pragma once

class Screen;
class Surface;
class LoadSurface;
class StoryWindow;
class PictureCache;
class DocumentCache;
class FileCaches;
class FolderConfinement;

// What a page pass draws on and asks about: the screen's metrics, the page
// surface, the hidden surface pictures are loaded into, and the main window.
// The viewer, the renderer and the tests each supply their own.
struct PageHost final {
    const Screen& screen;
    Surface& page;
    LoadSurface& load;
    StoryWindow& window;
    // Decoded pictures kept between passes; none means load every time.
    PictureCache* pictures = nullptr;
    // Documents read for "doc=" kept between lines and passes; none means
    // read them at every line that names them.
    DocumentCache* documents = nullptr;
    // Folder listings and encodings kept for the run; none means look again
    // every time.
    FileCaches* files = nullptr;
    // The folder tree a story's files must lie in; none means any file the
    // reader can read, as a reader who opened the story chose.
    const FolderConfinement* confinement = nullptr;
};

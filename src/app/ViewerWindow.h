#pragma once

#include "app/ProgramFiles.h"
#include "app/StoryFollower.h"
#include "base/Settings.h"
#include "drawing/LoadedPicture.h"
#include "drawing/QtSurface.h"
#include "drawing/DesktopScreen.h"
#include "drawing/SwitchedSurface.h"
#include "story/PageWindow.h"
#include "story/StorySession.h"

#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>

namespace tolve {

class PageView;

// The viewer window: borderless, filled by the page surface the story is
// drawn on, with the off-screen picture files are loaded into. It turns keys
// and clicks into page turns and opens the menu.
class ViewerWindow final : public QWidget {
    Q_OBJECT

public:
    // Loads the window without showing it, on a session at the first page
    // of storyPath; the menu saves the settings and keeps the story list in
    // the files given, and its story open dialogs start in dataFolder until
    // the options dialog changes it.
    ViewerWindow(const Settings& settings, const QString& storyPath, const ProgramFiles& files = {},
        const QString& dataFolder = {});
    ~ViewerWindow() override;

    ViewerWindow(const ViewerWindow&) = delete;
    ViewerWindow& operator=(const ViewerWindow&) = delete;

    // A typed key, as a QKeyEvent gives it: a key that types a carriage
    // return (Enter, keypad Enter, Ctrl+M) or a space turns the page, Esc
    // opens the menu.
    void handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // A pressed mouse button: the left turns the page (with Shift, draws
    // the same page again), the right opens the menu.
    void handleMouse(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    QtSurface& pageSurface() { return m_page; }
    const LoadedPicture& loadedPictureOf() const { return m_load; }
    // The widget that shows the page and holds the focus.
    QWidget& pageWidget();
    const Screen& screenOf() const { return m_screen; }
    // What this window's run keeps of folder listings and encodings.
    FileCaches& files() { return *m_session.files(); }
    StorySession& session() { return m_session; }
    // Whether the first page has been drawn, which the first show does.
    bool pageShown() const { return m_pageShown; }
    // Where the menu saves the settings and keeps the story list.
    const ProgramFiles& programFiles() const { return m_programFiles; }

    // The first page shown is page turn `turn` (1 the first), drawn as a
    // reader who turned to it from the start sees it. Asked before the
    // window is first shown.
    void openAtTurn(int turn) { m_startTurn = turn; }
    // Follows the story for its author: when it or a file the page shown
    // names changes on disk, the page is drawn again, without a key, at its
    // turn in the story as it is now; each page shown is named on standard
    // error. Also asked before the window is first shown.
    void followStory(FollowTiming timing = {});
    // The page turn shown now, 1 the first after the story was opened; 0
    // before the first.
    int shownTurn() const { return m_shownTurn; }
    // Says each page shown, as following the story does, to tell instead of
    // standard error.
    void tellPagesTo(std::function<void(const QString& line)> tell) { m_tell = std::move(tell); }

    // Moves and sizes the window as a story's "frame=" does, in twips.
    void moveTo(const WindowPlace& place);
    // What the page shown last printed, and what it was read from: kept
    // when a turn could not open the story, since that page stays.
    const PrintedPage& printedPage() const { return m_shown.printed; }
    const PageSources& pageSources() const { return m_shown.sources; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A story file dropped from a file manager is opened as one chosen in
    // the menu; nothing else is taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window as a page turn sees it: its size, and the page fitted at
    // once to each "frame="; the window itself is told after the turn.
    class TurnWindow final : public PageWindow {
    public:
        explicit TurnWindow(ViewerWindow& window)
            : m_window(window)
        {
        }
        WindowSize sizeNow() const override;
        void fitPage(int widthPixels, int heightPixels) override;

    private:
        ViewerWindow& m_window;
    };

    void openMenu();
    // After every dialog the window opens, it is raised and active again
    // with the page holding the keyboard.
    void takeKeyboardBack();
    // Moves and sizes the window, and fixes its size for the window manager.
    void place(const QRect& place);
    void resized();
    void fitSurfaces(QSize pixels);
    // The first page, once the window is shown and not minimised.
    void showFirstPage();
    void turnPage();
    // After every turn: the window does what the page asked of it, in
    // order, and the page drawn is the one shown.
    void turned(const PageTurn& turn);
    void setBackColor(BgrColor color);
    // Whether the story could be found under its resolved name; said when not.
    bool findStoryAgain();
    // After a page turn or a seek: shows the page drawn and counts it.
    void pageDrawn(const PageTurn& turn, int number);
    // Draws the shown page again: from its byte offset while the story is
    // as it was drawn from, else at its turn in the story as it is now,
    // since an edit above it moves its offset.
    void drawShownAgain();
    // Draws page turn `turn` of the story as it is now.
    void showTurn(int turn);
    void startAgain();
    FollowedFiles pageFilesNow() const;
    FollowedFiles pageFilesShown() const;
    void storyChanged();

    DesktopScreen m_screen;
    QtSurface m_page;
    LoadedPicture m_load;
    SwitchedSurface m_switched { m_page };
    TurnWindow m_turnWindow { *this };
    StorySession m_session;
    PageTurn m_shown;
    ProgramFiles m_programFiles;
    QString m_dataFolder;
    bool m_pageShown = false;
    PageView* m_pageView = nullptr;
    QSize m_size;
    // Where the window stood when its first page was drawn: where a reader
    // starting the story again finds it.
    QRect m_startPlace;
    int m_startTurn = 1;
    int m_shownTurn = 0;
    int m_nextTurn = 1;
    // The turns run on the way to the one shown make no sound.
    bool m_quiet = false;
    std::unique_ptr<StoryFollower> m_follower;
    std::function<void(const QString&)> m_tell;
};

} // namespace tolve

#pragma once

#include "app/ProgramFiles.h"
#include "base/Settings.h"
#include "drawing/LoadSurface.h"
#include "drawing/QtSurface.h"
#include "drawing/DesktopScreen.h"
#include "drawing/StoryWindow.h"
#include "story/StorySession.h"

#include <QSize>
#include <QWidget>

namespace tolve {

class PageView;

// The viewer window: borderless, filled by the page surface the story is
// drawn on, with the hidden surface pictures are loaded into. It turns keys
// and clicks into page turns and opens the menu.
class ViewerWindow final : public QWidget, public StoryWindow {
    Q_OBJECT

public:
    // Loads the window without showing it, on a session at the first page
    // of storyPath; the menu saves the settings and keeps the story list in
    // the files given.
    ViewerWindow(const Settings& settings, const QString& storyPath, const ProgramFiles& files = {});
    ~ViewerWindow() override;

    ViewerWindow(const ViewerWindow&) = delete;
    ViewerWindow& operator=(const ViewerWindow&) = delete;

    // A typed key, as a QKeyEvent gives its key and text: Enter and Space
    // turn the page, Esc opens the menu.
    void handleKey(int key, const QString& text);
    // A pressed mouse button: the left turns the page (with Shift, draws
    // the same page again), the right opens the menu.
    void handleMouse(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    QtSurface& pageSurface() { return m_page; }
    const LoadSurface& loadSurfaceOf() const { return m_load; }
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

    double widthTwips() const override;
    double heightTwips() const override;
    double pageRatio() const override { return devicePixelRatioF(); }
    double leftTwips() const override;
    double topTwips() const override;
    Rgb backColor() const override;
    void moveAndResize(double left, double top, double width, double height) override;
    void setBackColor(Rgb color) override;
    void beep() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A story file dropped from a file manager is opened as one chosen in
    // the menu; nothing else is taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void openMenu();
    // After every dialog the window opens, it is raised and active again
    // with the page holding the keyboard.
    void takeKeyboardBack();
    // Moves and sizes the window, and fixes its size for the window manager.
    void place(const QRect& place);
    void resized();
    void fitSurfaces(QSize pixels);
    void turnPage();

    DesktopScreen m_screen;
    QtSurface m_page;
    LoadSurface m_load;
    StorySession m_session;
    ProgramFiles m_programFiles;
    bool m_pageShown = false;
    PageView* m_pageView = nullptr;
    QSize m_size;
};

} // namespace tolve

#include "app/ViewerWindow.h"

#include "app/AfterFirstPaint.h"
#include "app/MainFormDesign.h"
#include "app/MenuDialog.h"
#include "app/MissingStory.h"
#include "app/PageView.h"
#include "app/ViewerIcon.h"
#include "base/FileStamp.h"
#include "base/LineNumber.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "drawing/Color.h"
#include "drawing/DeviceResolution.h"
#include "story/TurnSeek.h"
#include "ui/ControlRow.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <variant>

namespace tolve {

namespace {

// The form's two picture boxes. The second, which pictures are loaded into,
// is never shown, so it is an off-screen image only; its design size does
// not matter, as it takes each picture's.
struct SurfaceControl final {
    const char* name;
    TwipsRect place;
    bool visible;
    int tabIndex;
};

constexpr std::array<SurfaceControl, 2> Surfaces { {
    { "Picture1", { 120, 120, 4335, 3975 }, true, 0 },
    { "Picture2", { 4560, 120, 2175, 1815 }, false, 1 },
} };

constexpr BgrColor WindowBackground = 0xFFFFFF;
constexpr BgrColor WindowText = 0x000000;

constexpr char16_t KeyEnter = u'\r';
constexpr char16_t KeyLineFeed = u'\n';
constexpr char16_t KeySpace = u' ';
constexpr char16_t KeyEsc = u'\x1b';

int pixels(double twips, double twipsPerPixel)
{
    const double pixels = pixelsFromTwips(twips, twipsPerPixel);
    return std::isfinite(pixels) ? int(std::clamp(pixels, -1.0e6, 1.0e6)) : 0;
}

// The window and its surfaces cannot be smaller than a pixel or larger than
// a surface may be, whatever a story or the settings ask for; a dialog's
// controls, which no story sizes, are not held so (see FormBuilder.h).
QRect placeInPixels(const WindowPlace& place, double twipsPerPixelX, double twipsPerPixelY)
{
    return { pixels(place.left, twipsPerPixelX), pixels(place.top, twipsPerPixelY),
        DeviceResolution::sidePixels(place.width, twipsPerPixelX),
        DeviceResolution::sidePixels(place.height, twipsPerPixelY) };
}

QRect placeInPixels(const TwipsRect& place, double twipsPerPixelX, double twipsPerPixelY)
{
    const WindowPlace twips { double(place.left), double(place.top), double(place.width), double(place.height) };
    return placeInPixels(twips, twipsPerPixelX, twipsPerPixelY);
}

// The character a key press types, as the keyboard of a Windows desktop
// types it: Enter and Ctrl+M type a carriage return, Ctrl+Enter a line feed,
// and with Alt held a key types nothing, since Alt+Enter and Alt+Space
// belong to the window and Alt+letter to access keys. Platforms differ on
// the text of these presses (some give Enter and Space none, X gives
// Ctrl+Enter a carriage return), so the key and its modifiers decide.
// Otherwise the key's text; keys that type nothing give 0.
char16_t typedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & Qt::AltModifier)
        return 0;
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? KeyLineFeed : KeyEnter;
    case Qt::Key_M:
        if (control)
            return KeyEnter;
        break;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_Escape:
        return KeyEsc;
    default:
        break;
    }
    return text.isEmpty() ? 0 : text.front().unicode();
}

// The story a drop brings: one local file whose name ends in the story
// extension in any letter case, as the open dialog's filter shows it. Empty
// for anything else, several files among them. Whether the file is there is
// left to the page turn, which says so as it does for a story from the menu.
QString droppedStory(const QMimeData* data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    return path.endsWith(QStringLiteral(".tlv"), Qt::CaseInsensitive) ? path : QString();
}

// The story is only read: a file manager offering to move it must not take
// the drop as leave to delete the file.
bool acceptAsCopy(QDropEvent& event)
{
    if (droppedStory(event.mimeData()).isEmpty() || !(event.possibleActions() & Qt::CopyAction))
        return false;
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace

ViewerWindow::ViewerWindow(
    const Settings& settings, const QString& storyPath, const ProgramFiles& files, const QString& dataFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_page(m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY(), 1, 1)
    , m_load(m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY())
    , m_session(settings, storyPath, PageHost { m_screen, m_switched, m_load, m_turnWindow, &m_page },
          m_screen.depth())
    , m_programFiles(files)
    , m_dataFolder(dataFolder)
{
    const double twipsPerPixelX = m_screen.twipsPerPixelX();
    const double twipsPerPixelY = m_screen.twipsPerPixelY();
    setObjectName(QString::fromUtf16(MainForm.name));
    setFont(mainFormFont());
    setAutoFillBackground(true);
    setBackColor(WindowBackground);
    place(placeInPixels(MainForm.place, twipsPerPixelX, twipsPerPixelY));

    const SurfaceControl& pageControl = Surfaces[0];
    m_page.resize(DeviceResolution::sidePixels(pageControl.place.width, twipsPerPixelX),
        DeviceResolution::sidePixels(pageControl.place.height, twipsPerPixelY));
    m_page.setBitsPerPixel(m_screen.depth());
    m_page.setTextColor(WindowText);
    m_page.setBackColor(WindowBackground);

    m_pageView = new PageView(m_page, this);
    m_pageView->setObjectName(QString::fromLatin1(pageControl.name));
    m_pageView->setGeometry(placeInPixels(pageControl.place, twipsPerPixelX, twipsPerPixelY));
    m_pageView->setVisible(pageControl.visible);
    // A desktop asks for every size of a window's icon as soon as it has
    // one, and Xlib converts a title that is not Latin-1 for WM_NAME each
    // time it is set: before the first paint the two would cost more than
    // the rest of showing the first page.
    afterFirstPaint(*m_pageView, [this] {
        setWindowTitle(QString::fromUtf16(MainForm.caption));
        setWindowIcon(viewerIcon());
    });
    // The page holds the focus; the window sees its keys first.
    m_pageView->setFocusPolicy(Qt::StrongFocus);
    m_pageView->installEventFilter(this);
    setFocusProxy(m_pageView);
    m_pageView->setFocus();
    setAcceptDrops(true);
}

ViewerWindow::~ViewerWindow() = default;

QWidget& ViewerWindow::pageWidget()
{
    return *m_pageView;
}

void ViewerWindow::handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (typedCharacter(key, modifiers, text)) {
    case KeyEnter:
    case KeySpace:
        turnPage();
        return;
    case KeyEsc:
        openMenu();
        return;
    default:
        return;
    }
}

void ViewerWindow::handleMouse(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton) {
        if (modifiers & Qt::ShiftModifier)
            drawShownAgain();
        else
            turnPage();
        return;
    }
    if (button == Qt::RightButton)
        openMenu();
}

void ViewerWindow::openMenu()
{
    const MenuContext context { m_session.storyPath(), m_session.shownSettings(),
        savingSettingsTo(m_programFiles.iniPath), m_dataFolder, m_programFiles.listPath };
    const MenuOutcome outcome = MenuDialog(*this, context, m_screen, m_session.files()).run();
    if (outcome.settings)
        m_session.takeSettings(*outcome.settings);
    m_dataFolder = outcome.dataFolder;
    if (outcome.choice && std::holds_alternative<EndViewer>(*outcome.choice)) {
        close();
        return;
    }
    takeKeyboardBack();
    if (!outcome.choice)
        return;
    if (const auto* story = std::get_if<ShowStoryAt>(&*outcome.choice)) {
        m_session.openStory(story->path);
        m_session.setPagePosition(story->pagePosition);
        m_nextTurn = 1;
        turnPage();
        return;
    }
    drawShownAgain();
}

// When the chooser and the menu close in one step, a window manager may
// give the keyboard to no window at all, and the reader's next Space or
// Enter would be lost; Qt hands it back only where the platform does.
void ViewerWindow::takeKeyboardBack()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
    m_pageView->setFocus(Qt::ActiveWindowFocusReason);
}

// A legacy path (backslashes, another letter case) opens once it is
// resolved; a story removed since it was chosen is said so instead of
// leaving the page silently unturned.
bool ViewerWindow::findStoryAgain()
{
    const QString story = resolveExistingFile(m_session.storyPath(), m_session.files());
    if (story.isEmpty()) {
        reportMissingStory(this);
        takeKeyboardBack();
        return false;
    }
    m_session.relocateStory(story);
    return true;
}

void ViewerWindow::turnPage()
{
    const int number = m_nextTurn;
    PageTurn turn = m_session.turnPage();
    if (turn.result == PageResult::NotOpened) {
        if (!findStoryAgain())
            return;
        turn = m_session.turnPage();
    }
    turned(turn);
    pageDrawn(turn, number);
}

void ViewerWindow::showTurn(int turn)
{
    const SeekHost host { m_switched, [this] { startAgain(); }, [this](int, bool shown) { m_quiet = !shown; },
        [this](const PageTurn& produced) { turned(produced); } };
    SeekResult reached = seekTurn(m_session, host, turn);
    if (reached.turn == 0) {
        m_quiet = false;
        if (!findStoryAgain())
            return;
        reached = seekTurn(m_session, host, turn);
    }
    m_quiet = false;
    pageDrawn(reached.last, reached.turn);
}

// As the window was when its first page was drawn: the story's "frame="
// and colours undone, the page blank.
void ViewerWindow::startAgain()
{
    m_session.restart();
    m_quiet = true;
    if (m_startPlace.isValid() && !isMinimized() && geometry() != m_startPlace) {
        place(m_startPlace);
        fitSurfaces(m_size);
    }
    setBackColor(WindowBackground);
    m_page.setTextColor(WindowText);
    m_page.setBackColor(WindowBackground);
}

void ViewerWindow::drawShownAgain()
{
    if (m_shownTurn > 0 && !(stampOf(m_session.storyPath()) == pageSources().story)) {
        showTurn(m_shownTurn);
        return;
    }
    m_session.rewindToShownPage();
    m_nextTurn = std::max(m_shownTurn, 1);
    turnPage();
}

void ViewerWindow::followStory(FollowTiming timing)
{
    m_follower = std::make_unique<StoryFollower>([this] { return pageFilesNow(); }, timing);
    connect(m_follower.get(), &StoryFollower::changed, this, &ViewerWindow::storyChanged);
    if (m_shownTurn > 0)
        m_follower->follow(pageFilesShown());
}

// The story, then the files the page named in the order of their names.
FollowedFiles ViewerWindow::pageFilesShown() const
{
    const PageSources& sources = pageSources();
    FollowedFiles files { LocatedFile { m_session.storyPath(), sources.story } };
    QStringList names = sources.files.keys();
    names.sort();
    for (const QString& name : names)
        files.append(sources.files.value(name));
    return files;
}

FollowedFiles ViewerWindow::pageFilesNow() const
{
    const QString& story = m_session.storyPath();
    FollowedFiles files { LocatedFile { story, stampOf(story) } };
    QStringList names = pageSources().files.keys();
    names.sort();
    const QString folder = storyFolderOf(story);
    for (const QString& name : names) {
        const StoryReference found = locateStoryReference(name, folder);
        files.append(LocatedFile { found.path, found.stamp });
    }
    return files;
}

void ViewerWindow::storyChanged()
{
    // The menu and its dialogs act on the page below them; the change is
    // seen again at the follower's next look once they have closed.
    if (!m_pageShown || QApplication::activeModalWidget())
        return;
    // A story moved away for a moment, as some editors save, is waited for
    // rather than said to be missing.
    if (!stampOf(m_session.storyPath()).exists) {
        m_follower->follow(pageFilesNow());
        return;
    }
    showTurn(std::max(m_shownTurn, 1));
}

void ViewerWindow::pageDrawn(const PageTurn& turn, int number)
{
    if (turn.result != PageResult::NotOpened && number > 0) {
        m_shownTurn = number;
        const bool backAtStart = m_session.pagePosition() == 1 && !turn.morePictures;
        m_nextTurn = turn.result == PageResult::ReadFailed ? number : backAtStart ? 1 : number + 1;
    }
    m_pageView->showPage(m_session.storyPath(), printedPage());
    // The page is read by its text; the window still names the story.
    if (accessibleDescription() != m_pageView->storyName())
        setAccessibleDescription(m_pageView->storyName());
    if (m_follower) {
        const QString line = QStringLiteral("tolve: turn %1 from line %2 of %3")
                                 .arg(m_shownTurn)
                                 .arg(lineAtOffset(m_session.storyPath(), m_session.previousPagePosition()))
                                 .arg(displayPath(m_session.storyPath()));
        if (m_tell)
            m_tell(line);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(line));
        m_follower->follow(pageFilesShown());
    }
    if (turn.tellReadFailure) {
        showMessageBox(this, readFailureMessage(m_session.storyPath()), { .icon = MessageIcon::Exclamation }, programTitle());
        takeKeyboardBack();
    }
}

WindowSize ViewerWindow::TurnWindow::sizeNow() const
{
    const Screen& screen = m_window.m_screen;
    return { m_window.m_size.width() * screen.twipsPerPixelX(), m_window.m_size.height() * screen.twipsPerPixelY(),
        m_window.devicePixelRatioF() };
}

void ViewerWindow::TurnWindow::fitPage(int widthPixels, int heightPixels)
{
    // A minimised window fits its page once it is restored, as a resize
    // would.
    if (m_window.isMinimized())
        return;
    m_window.m_page.resize(widthPixels, heightPixels);
    m_window.m_page.setDevicePixelRatio(m_window.devicePixelRatioF());
}

void ViewerWindow::turned(const PageTurn& turn)
{
    if (turn.result == PageResult::NotOpened)
        return;
    for (const WindowRequest& request : turn.windowRequests) {
        switch (request.kind) {
        case WindowRequest::Kind::MoveAndResize:
            moveTo(request.place);
            break;
        case WindowRequest::Kind::SetBackColor:
            setBackColor(request.color);
            break;
        case WindowRequest::Kind::Beep:
            // The turns run on the way to the one shown make no sound.
            if (!m_quiet)
                QApplication::beep();
            break;
        }
    }
    m_shown = turn;
}

void ViewerWindow::moveTo(const WindowPlace& place)
{
    this->place(placeInPixels(place, m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY()));
    if (!isMinimized())
        fitSurfaces(m_size);
}

void ViewerWindow::place(const QRect& place)
{
    // The page has the size the settings or the story give it: a window
    // manager that offers to resize or maximise the window would only cut
    // or stretch the page.
    setFixedSize(place.size());
    setGeometry(place);
    // The window system may confirm the size only later; the rest of the
    // page already draws on a surface of the new size.
    m_size = place.size();
}

void ViewerWindow::setBackColor(BgrColor color)
{
    // Stories set their colours on every page; a palette change walks every
    // child widget even when the colour stays.
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Window) == toQColor(color))
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, toQColor(color));
    setPalette(colors);
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageView && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        handleKey(key.key(), key.modifiers(), key.text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ViewerWindow::keyPressEvent(QKeyEvent* event)
{
    handleKey(event->key(), event->modifiers(), event->text());
}

void ViewerWindow::mousePressEvent(QMouseEvent* event)
{
    handleMouse(event->button(), event->modifiers());
}

void ViewerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resized();
}

void ViewerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Coming back from the task bar fits the surfaces as a resize would,
    // and a window first shown minimised shows its first page now.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        resized();
        showFirstPage();
    }
}

void ViewerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptAsCopy(*event))
        event->ignore();
}

void ViewerWindow::dropEvent(QDropEvent* event)
{
    if (!acceptAsCopy(*event)) {
        event->ignore();
        return;
    }
    m_session.openStory(droppedStory(event->mimeData()));
    m_nextTurn = 1;
    turnPage();
}

void ViewerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showFirstPage();
}

void ViewerWindow::resized()
{
    if (isMinimized())
        return;
    m_size = size();
    fitSurfaces(m_size);
}

void ViewerWindow::showFirstPage()
{
    if (m_pageShown || isMinimized())
        return;
    m_size = size();
    fitSurfaces(m_size);
    m_pageShown = true;
    m_startPlace = geometry();
    if (m_startTurn > 1)
        showTurn(m_startTurn);
    else
        turnPage();
}

void ViewerWindow::fitSurfaces(QSize pixels)
{
    m_page.resize(pixels.width(), pixels.height());
    // By now the window has its screen, so the first page is drawn at that
    // screen's resolution.
    m_page.setDevicePixelRatio(devicePixelRatioF());
    m_pageView->setGeometry(QRect(QPoint(0, 0), m_page.sizePixels()));
}

} // namespace tolve

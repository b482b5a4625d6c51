#include "app/FmMain.h"

#include "app/MenuEntry.h"
#include "app/MissingStory.h"
#include "app/PageView.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/ViewerState.h"
#include "app/WindowIcon.h"
#include "drawing/Color.h"
#include "story/RenderPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The window's own properties; places and sizes in twips.
struct FormProperties final {
    const char16_t* caption;
    const char16_t* fontName;
    double fontPoints;
    int left;
    int top;
    int width;
    int height;
};

constexpr FormProperties MainForm { u"トルヴェ", u"ＭＳ ゴシック", 12, 3345, 1410, 6900, 4290 };

// The two surfaces. The load surface is never shown, so it is an off-screen
// image only; its design size does not matter, as it takes each picture's.
struct SurfaceControl final {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    int tabIndex;
};

constexpr std::array<SurfaceControl, 2> Surfaces { {
    { "Picture1", 120, 120, 4335, 3975, true, 0 },
    { "Picture2", 4560, 120, 2175, 1815, false, 1 },
} };

constexpr const char16_t* SurfaceFontName = u"ＭＳ ゴシック";
constexpr double SurfaceFontPoints = 12;
constexpr Rgb WindowBackground = 0xFFFFFF;
constexpr Rgb WindowText = 0x000000;

namespace Button {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}

namespace ShiftKey {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}

constexpr int KeyEnter = 13;
constexpr int KeySpace = 32;
constexpr int KeyEsc = 27;

int Pixels(double twips, double twipsPerPixel)
{
    const double pixels = PixelsFromTwips(twips, twipsPerPixel);
    return std::isfinite(pixels) ? int(std::clamp(pixels, -1.0e6, 1.0e6)) : 0;
}

// The window and its surfaces cannot be smaller than a pixel or larger than
// a surface may be, whatever a story or the settings ask for.
int SidePixels(double twips, double twipsPerPixel)
{
    return std::clamp(Pixels(twips, twipsPerPixel), 1, QtSurface::MaxSide);
}

QRect TwipsToPixels(double left, double top, double width, double height, double tx, double ty)
{
    return { Pixels(left, tx), Pixels(top, ty), SidePixels(width, tx), SidePixels(height, ty) };
}

// The character a key press types: its text, or for the keys whose text a
// platform may leave empty, the code it stands for. Keys that type nothing
// give 0.
int CharacterCode(const QKeyEvent& event)
{
    if (!event.text().isEmpty())
        return event.text().front().unicode();
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_Escape:
        return KeyEsc;
    default:
        return 0;
    }
}

int ButtonMask(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return Button::Left;
    case Qt::RightButton:
        return Button::Right;
    case Qt::MiddleButton:
        return Button::Middle;
    default:
        return 0;
    }
}

int ShiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= ShiftKey::Shift;
    if (modifiers & Qt::ControlModifier)
        mask |= ShiftKey::Ctrl;
    if (modifiers & Qt::AltModifier)
        mask |= ShiftKey::Alt;
    return mask;
}

} // namespace

FmMain::FmMain(ViewerState& state)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_state(state)
    , m_page(m_screen.TwipsPerPixelX(), m_screen.TwipsPerPixelY(), 1, 1)
    , m_load(m_screen.TwipsPerPixelX(), m_screen.TwipsPerPixelY())
    , m_host { m_screen, m_page, m_load, *this, &m_pictures, &m_documents }
{
    const double tx = m_screen.TwipsPerPixelX();
    const double ty = m_screen.TwipsPerPixelY();
    setWindowTitle(QString::fromUtf16(MainForm.caption));
    setWindowIcon(ViewerIcon());
    QFont font(QString::fromUtf16(MainForm.fontName));
    font.setPointSizeF(MainForm.fontPoints);
    setFont(font);
    setAutoFillBackground(true);
    SetBackColor(WindowBackground);
    const QRect design = TwipsToPixels(MainForm.left, MainForm.top, MainForm.width, MainForm.height, tx, ty);
    setGeometry(design);
    m_size = design.size();

    const SurfaceControl& pageControl = Surfaces[0];
    m_page.Resize(SidePixels(pageControl.width, tx), SidePixels(pageControl.height, ty));
    m_page.SetBitsPerPixel(m_screen.Depth());
    m_page.SetFontName(QString::fromUtf16(SurfaceFontName));
    m_page.SetFontSize(SurfaceFontPoints);
    m_page.SetBold(true);
    m_page.SetForeColor(WindowText);
    m_page.SetBackColor(WindowBackground);

    m_pageView = new PageView(m_page, this);
    m_pageView->setObjectName(QString::fromLatin1(pageControl.name));
    m_pageView->setGeometry(TwipsToPixels(pageControl.left, pageControl.top, pageControl.width, pageControl.height, tx, ty));
    m_pageView->setVisible(pageControl.visible);
    // The page holds the focus; the window sees its keys first.
    m_pageView->setFocusPolicy(Qt::StrongFocus);
    m_pageView->installEventFilter(this);
    setFocusProxy(m_pageView);
    m_pageView->setFocus();

    m_state.PagePos = 1;
    m_state.PrevPagePos = 1;
}

FmMain::~FmMain() = default;

QWidget& FmMain::PageWidget()
{
    return *m_pageView;
}

void FmMain::HandleKey(int keyCode)
{
    switch (keyCode) {
    case KeyEnter:
    case KeySpace:
        TurnPage();
        return;
    case KeyEsc:
        HandleMouse(Button::Right, 0, 0, 0);
        return;
    default:
        return;
    }
}

void FmMain::HandleMouse(int button, int shift, float, float)
{
    if (button & Button::Left) {
        if (shift & ShiftKey::Shift)
            m_state.PagePos = m_state.PrevPagePos;
        TurnPage();
    }
    if (button & Button::Right) {
        const int result = ShowMenu(*this);
        if (result == 1) {
            close();
            return;
        }
        if (result == 2)
            TurnPage();
    }
}

void FmMain::TurnPage()
{
    if (!RenderPage(m_state, m_host)) {
        // A legacy path (backslashes, another letter case) opens once it is
        // resolved; a story removed since it was chosen is said so instead
        // of leaving the page silently unturned.
        const QString story = ResolveExistingFile(m_state.StoryPath);
        if (story.isEmpty()) {
            ReportMissingStory(this);
            return;
        }
        m_state.StoryPath = story;
        RenderPage(m_state, m_host);
    }
    m_pageView->update();
}

double FmMain::WidthTwips() const
{
    return m_size.width() * m_screen.TwipsPerPixelX();
}

double FmMain::HeightTwips() const
{
    return m_size.height() * m_screen.TwipsPerPixelY();
}

void FmMain::Move(double left, double top, double width, double height)
{
    const QRect place = TwipsToPixels(left, top, width, height, m_screen.TwipsPerPixelX(), m_screen.TwipsPerPixelY());
    setGeometry(place);
    // The window system may confirm the size only later; the rest of the
    // page already draws on a surface of the new size.
    m_size = place.size();
    if (!isMinimized())
        FitSurfaces(m_size);
}

void FmMain::SetBackColor(Rgb color)
{
    // Stories set their colours on every page; a palette change walks every
    // child widget even when the colour stays.
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Window) == ToQColor(color))
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    setPalette(colours);
}

void FmMain::Beep()
{
    QApplication::beep();
}

bool FmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageView && event->type() == QEvent::KeyPress) {
        KeyTyped(static_cast<const QKeyEvent&>(*event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FmMain::keyPressEvent(QKeyEvent* event)
{
    KeyTyped(*event);
}

void FmMain::mousePressEvent(QMouseEvent* event)
{
    MouseDown(*event);
}

void FmMain::KeyTyped(const QKeyEvent& event)
{
    const int code = CharacterCode(event);
    if (code != 0)
        HandleKey(code);
}

void FmMain::MouseDown(const QMouseEvent& event)
{
    // The page fills the window, so its positions are the window's.
    const QPointF at = m_pageView->mapFrom(this, event.position());
    HandleMouse(ButtonMask(event.button()), ShiftMask(event.modifiers()), float(at.x() * m_screen.TwipsPerPixelX()),
        float(at.y() * m_screen.TwipsPerPixelY()));
}

void FmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resized();
}

void FmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Coming back from the task bar fits the surfaces as a resize would.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        Resized();
}

void FmMain::Resized()
{
    if (isMinimized())
        return;
    m_size = size();
    FitSurfaces(m_size);
    if (m_state.PageShown != 0)
        return;
    m_state.PageShown = 1;
    TurnPage();
}

void FmMain::FitSurfaces(QSize pixels)
{
    m_page.Resize(pixels.width(), pixels.height());
    m_pageView->setGeometry(0, 0, m_page.Image().width(), m_page.Image().height());
}

// Opening the viewer window until its first page is painted, against showing
// a bare window of the same size until its first paint.
#include "BenchFixture.h"
#include "RatioReporter.h"

#include "app/ViewerStartup.h"
#include "app/ViewerWindow.h"
#include "story/StorySession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace tolve {

namespace {

// Notes the first paint of a widget. The filter sees the event before the
// widget paints, and the event loop returns only after the paint is done.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& widget) { widget.installEventFilter(this); }

    void wait() const
    {
        while (!m_painted)
            QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// A title page as stories begin: a colour, a place and a title. The cost of
// pages full of text is what the text cases measure.
QByteArray firstPageStory()
{
    return storyBytes(QStringList { QStringLiteral("color=FFFFFF,000000"), QStringLiteral("cls"),
                          QStringLiteral("loc=2,1"), QStringLiteral("トルヴェへようこそ。"), QStringLiteral("//") }
        + japaneseLines(30, 40));
}

struct WindowStory final {
    WindowStory() { bench.setStory(firstPageStory()); }
    BenchStory bench;
};

WindowStory& theWindowStory()
{
    static WindowStory story;
    return story;
}

// Drops the closed windows between two openings, off the clock.
void discard(benchmark::State& state, std::unique_ptr<QWidget>& window)
{
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// What the viewer's start does once it knows its story.
void viewerWindowTolve(benchmark::State& state)
{
    const StorySession& story = theWindowStory().bench.session;
    for (auto _ : state) {
        auto window = std::make_unique<ViewerWindow>(story.settings(), story.storyPath());
        window->moveTo(startupFramePlace(story.settings(), window->screenOf()));
        const FirstPaint painted(window->pageWidget());
        window->show();
        painted.wait();
        std::unique_ptr<QWidget> shown = std::move(window);
        discard(state, shown);
    }
}

void bareWindowBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setGeometry(0, 0, 640, 480);
        const FirstPaint painted(*window);
        window->show();
        painted.wait();
        discard(state, window);
    }
}

// The least a window keeping its page in an image of its own can do: the
// image made and filled, the title drawn into it with QPainter, and the whole
// image copied to the window at its first paint. No story is read.
class ImageWindow final : public QWidget {
public:
    explicit ImageWindow(const QFont& font)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, m_page.width(), m_page.height());
        QPainter painter(&m_page);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Where "loc=2,1" puts the title in cells of the 16-pixel base font.
        painter.drawText(QPointF(2 * 16, 16 + painter.fontMetrics().ascent()), QStringLiteral("トルヴェへようこそ。"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_page);
    }

private:
    QImage m_page = baselineImage();
};

void imageWindowFloor(benchmark::State& state)
{
    const QFont font = baseFont(theWindowStory().bench);
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = std::make_unique<ImageWindow>(font);
        const FirstPaint painted(*window);
        window->show();
        painted.wait();
        discard(state, window);
    }
}

const bool Registered = [] {
    registerPair("ViewerWindowFirstPage", viewerWindowTolve, bareWindowBaseline, 1.2);
    registerFloor("ViewerWindowFirstPage", imageWindowFloor);
    return true;
}();

} // namespace

} // namespace tolve

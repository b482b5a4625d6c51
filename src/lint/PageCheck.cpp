/*
 * Runs each line through the interpreter and turns the marks left on the measuring surface into
 * findings. run opens a page when none is open, runs the line, takes its marks, passes them to the
 * checks and closes the page when the interpreter or the caller says it ends. Closing gives the
 * page's state back to the session, from which the next page goes on, so lines have to come in
 * story order. Between lines, m_pageSoFar remembers what the open page drew and cleared, which the
 * findings on wiped and empty pages rest on.
 */
#include "lint/PageCheck.h"

#include "story/ParseCommand.h"
#include "story/Commands.h"

#include <QFontInfo>
#include <cmath>

namespace tolve {

namespace {

// The viewer's first window: the settings' defaults on the renderer's
// screen, a story's "frame=" resizing it from there.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int Dpi = 96;

SessionCaches checkCaches(FileCaches* files)
{
    SessionCaches caches;
    caches.sharedFiles = files;
    // Each page is run once; a kept page would only hold memory.
    caches.keepPages = false;
    return caches;
}

Finding finding(qint64 line, FindingLevel level, const char* code, LineKind kind, const QString& message)
{
    const QStringView keyword = keywordOf(kind);
    // Printed text has no keyword to show, so its message stands alone; a command's message starts
    // with the keyword.
    const bool command = kind != LineKind::Text && kind != LineKind::ExplicitText && !keyword.isEmpty();
    return Finding { line, level, QString::fromLatin1(code), command ? keyword.toString() + QStringLiteral(": ") + message : message };
}

// The start of the text a line prints, to tell it by in a finding.
QString quotedStart(LineKind kind, const QString& line)
{
    constexpr qsizetype Shown = 24;
    QStringView text = kind == LineKind::ExplicitText ? explicitTextOf(line) : QStringView(line);
    // The closing ";" goes before the length is compared: 24 characters and a ";" are quoted
    // whole, while 30 characters are cut to 24 and an ellipsis.
    if (text.endsWith(u';'))
        text.chop(1);
    return u'"' + (text.size() > Shown ? text.left(Shown).toString() + u'…' : text.toString()) + u'"';
}

QString pixels(double value)
{
    // Rounds up, so 3.2 reads as 4 and an overrun of 0.6 does not read as 0. The tiny subtraction
    // keeps a float just above a whole number, such as 12.0000000001, at 12.
    return QString::number(std::ceil(value - 1e-9));
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1 x %2 pixels at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

} // namespace

// The members are built in the order the class declares them, each from ones before it: the
// settings need the screen, the page needs both, and the session needs all of these. Moving a
// declaration could hand over a member that is not built yet.
PageCheck::PageCheck(const QString& storyPath, FileCaches* files)
    : m_screen(ScreenWidth, ScreenHeight, Dpi)
    , m_settings(loadSettings(QString(), m_screen, QStringLiteral("tolve")))
    , m_page(m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY(), m_settings.frame.width(), m_settings.frame.height())
    , m_window(m_page, m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY())
    , m_load(m_screen.twipsPerPixelX(), m_screen.twipsPerPixelY())
    , m_session(m_settings, storyPath, PageHost { m_screen, m_page, m_load, m_window }, 32, checkCaches(files))
{
}

// pass is declared last because it is built from the other three, which have to live as long as it
// does.
PageCheck::Page::Page(StorySession& session, MeasuringWindow& measuringWindow, MeasuringSurface& surface,
    LoadedPicture& load, const Screen& screen)
    : environment(session.environment())
    // Each page is checked once; what it read is never looked at again.
    , files(session.locator(FileLocator::Record::None))
    , window(measuringWindow, screen.twipsPerPixelX(), screen.twipsPerPixelY())
    , pass(environment, session.state(), surface, load, files, window)
{
}

// As a page turn begins: in the base font the story left, the cursor at the
// corner, nothing of the page drawn yet.
void PageCheck::startPage(qint64 lineNumber)
{
    m_current.emplace(m_session, m_window, m_page, m_load, m_screen);
    // The qualified name calls the interpreter's function; without it, this method's own name
    // would be found instead.
    tolve::startPage(m_current->pass);
    // Only the page number carries over; what was drawn or cleared starts afresh. The first page
    // gets number 1.
    m_pageSoFar = PageSoFar { m_pageSoFar.number + 1, lineNumber };
}

void PageCheck::run(LineKind kind, const QString& line, qint64 lineNumber, const FindingSink& report, bool endsPage)
{
    if (!m_current)
        startPage(lineNumber);
    PagePass& pass = m_current->pass;
    runLine(pass, line);
    // What a page printed is kept for its listeners; a page of a whole large
    // story would hold it all.
    pass.printed.clear();
    // Taken after each line, even one that drew nothing, so that the marks belong to this line
    // alone.
    const LineMarks marks = m_page.takeMarks();
    // Goes first among the checks, with the marks of this line but the page's record from the
    // lines before it.
    checkClear(marks, lineNumber, report);
    checkText(kind, line, marks, lineNumber, report);
    checkPicture(kind, marks, lineNumber, report);
    checkFont(kind, line, lineNumber, report);
    m_pageSoFar.drew = m_pageSoFar.drew || marks.drew;
    // Has to come last: endPage reads the drew flag just updated, and it destroys the page that
    // pass refers to.
    if (pass.pageEnd || endsPage)
        endPage(kind, lineNumber, report);
}

void PageCheck::endPage(LineKind kind, qint64 lineNumber, const FindingSink& report)
{
    const PageSoFar page = m_pageSoFar;
    // The state lives inside the page, so it is handed over before the reset destroys it. The
    // reset also makes the next call of run open a new page.
    m_session.continueFrom(m_current->pass.state);
    m_current.reset();
    // The first page has none before it, and one the end mark closes none
    // after it.
    if (page.drew || page.number < 2 || kind != LineKind::PageBreak)
        return;
    // A page that was cleared but drew nothing leaves the reader with an empty one; without a
    // clear, what the page before it drew is still there.
    const QString what = page.cleared ? QStringLiteral("the reader turns to an empty page")
                                      : QStringLiteral("the reader sees page %1 again").arg(page.number - 1);
    report(Finding { lineNumber, FindingLevel::Warning, QStringLiteral("empty-page"),
        QStringLiteral("page %1 (lines %2 to %3) draws nothing; %4").arg(page.number).arg(page.firstLine).arg(lineNumber).arg(what) });
}

void PageCheck::checkClear(const LineMarks& marks, qint64 lineNumber, const FindingSink& report)
{
    if (marks.backColorSet && m_pageSoFar.drawnSince > 0) {
        report(finding(lineNumber, FindingLevel::Note, "back-color-clears-page", LineKind::Color,
            QStringLiteral("the back colour clears the page, and with it what this page drew from line %1; "
                           "leave the first argument empty (color=,TEXT) to change only the text colour")
                .arg(m_pageSoFar.drawnSince)));
    }
    if (marks.cleared) {
        m_pageSoFar.cleared = true;
        m_pageSoFar.drawnSince = 0;
    }
    if (marks.drew && m_pageSoFar.drawnSince == 0)
        m_pageSoFar.drawnSince = lineNumber;
}

QString PageCheck::fontDescription() const
{
    const PageFont& font = m_page.font();
    // QFontInfo gives the family really used for drawing, which can differ from the one the story
    // asked for.
    return QStringLiteral("%1 of %2 pixels").arg(QFontInfo(font.font()).family(), pixels(font.linePixels()));
}

void PageCheck::checkText(
    LineKind kind, const QString& line, const LineMarks& marks, qint64 lineNumber, const FindingSink& report)
{
    // Read after the line has run, so a line that resized the page is reported with the new size.
    const QSize page = m_page.sizePixels();
    const bool document = kind == LineKind::Doc;
    if (marks.textsPastRight > 0) {
        // One document line can print many texts, so the message counts them instead of quoting
        // one. The quoted text goes in through a single arg call with several strings: a "%2"
        // written in the story then stays as it is, where chained calls would replace it.
        const QString message = document
            ? QStringLiteral("%1 line(s) of the document run past the right edge of the page (%2), the "
                             "farthest by %3%4 pixel(s), in %5")
                  .arg(marks.textsPastRight)
                  .arg(sizeText(page), marks.measuredInPart ? QStringLiteral("more than ") : QString(),
                      pixels(marks.mostPastRight), fontDescription())
            : QStringLiteral("the text %1 runs %2%3 pixel(s) past the right edge of the page (%4), in %5")
                  .arg(quotedStart(kind, line), marks.measuredInPart ? QStringLiteral("more than ") : QString(),
                      pixels(marks.mostPastRight), sizeText(page), fontDescription());
        report(finding(lineNumber, FindingLevel::Warning, "text-past-right-edge", kind, message));
    }
    if (marks.textsBelow > 0) {
        const QString where = marks.startsBelow ? QStringLiteral("starts") : QStringLiteral("runs");
        const QString message = document
            ? QStringLiteral("%1 line(s) of the document start or run below the bottom of the page (%2)")
                  .arg(marks.textsBelow)
                  .arg(sizeText(page))
            : QStringLiteral("the text %1 %2 below the bottom of the page (%3), in %4")
                  .arg(quotedStart(kind, line), where, sizeText(page), fontDescription());
        report(finding(lineNumber, FindingLevel::Warning, "text-below-page", kind, message));
    }
}

void PageCheck::checkPicture(LineKind kind, const LineMarks& marks, qint64 lineNumber, const FindingSink& report)
{
    if (!marks.firstCopy)
        return;
    const PictureCopy& copy = *marks.firstCopy;
    const QRect page(QPoint(0, 0), m_page.sizePixels());
    if (kind == LineKind::BackPic) {
        // Tiles past the far edges are how a background covers the page;
        // only a tile larger than the page hides part of the picture.
        if (copy.target.width() > page.width() || copy.target.height() > page.height()) {
            report(finding(lineNumber, FindingLevel::Warning, "picture-off-page", kind,
                QStringLiteral("the background picture, drawn %1 x %2 pixels, is larger than the page (%3); "
                               "only its top left part shows")
                    .arg(copy.target.width())
                    .arg(copy.target.height())
                    .arg(sizeText(page.size()))));
        }
        return;
    }
    // A picture that just fills the page is contained: 640 x 480 at 0, 0 passes on a page of that
    // size, while at 1, 0 it lies partly off.
    if (!page.contains(copy.target)) {
        const QString how = page.intersects(copy.target) ? QStringLiteral("partly") : QStringLiteral("wholly");
        report(finding(lineNumber, FindingLevel::Warning, "picture-off-page", kind,
            QStringLiteral("the picture, %1, lies %2 off the page (%3)").arg(rectText(copy.target), how, sizeText(page.size()))));
    }
    // The cut-out is in the picture's own pixels, so it is held against the picture and not the
    // page. In a picture 200 wide, a cut-out 50 wide at 180 reaches 30 pixels outside.
    if (!QRect(QPoint(0, 0), copy.picture).contains(copy.source)) {
        report(finding(lineNumber, FindingLevel::Warning, "cut-out-outside-picture", kind,
            QStringLiteral("the cut-out, %1, reaches outside the picture (%2); only the part inside it is drawn")
                .arg(rectText(copy.source), sizeText(copy.picture))));
    }
}

void PageCheck::checkFont(LineKind kind, const QString& line, qint64 lineNumber, const FindingSink& report)
{
    if (kind != LineKind::Font && kind != LineKind::DefFont)
        return;
    const CommandArguments read = readArguments(kind, line);
    // front needs at least one argument in the list, even if its text is empty.
    const QString& name = read.arguments.front().text;
    if (name.isEmpty())
        return;
    // The line has already run, so the page's font is the one it left in use, and its real family
    // is what the finding names.
    if (const std::optional<QString> substitute = m_fonts.substituteFor(name, m_page.font())) {
        report(finding(lineNumber, FindingLevel::Note, "font-substituted", kind,
            QStringLiteral("the font \"%1\" is not installed; the page draws it in %2").arg(name, *substitute)));
    }
}

} // namespace tolve

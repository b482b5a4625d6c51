/*
 * Carries out commands of a page by changing the PagePass they are all handed. What one command
 * sets is read by later ones, so their order matters: the base font size is what a font command
 * adds to, and the cell sizes place documents and the cursor. An optional argument that is not
 * given leaves its setting alone.
 */
#include "story/Commands.h"

#include "base/LineReader.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Screen.h"
#include "drawing/Surface.h"
#include "story/DocumentCache.h"
#include "story/PagePass.h"

#include <cmath>

namespace tolve {

namespace {

bool isLowColorDisplay(const PagePass& pass)
{
    return pass.environment.colorDepth <= 8;
}

// Of a pair of colours, the display's depth chooses when both are given;
// the one given is used alone otherwise.
std::optional<BgrColor> chooseColor(
    const PagePass& pass, std::optional<BgrColor> highColor, std::optional<BgrColor> lowColor)
{
    if (highColor && lowColor)
        return isLowColorDisplay(pass) ? lowColor : highColor;
    return lowColor ? lowColor : highColor;
}

// A size the surface cannot draw (0 or below, or too large for the field)
// is not taken: the base font keeps its last size, so every page still
// starts in it instead of in whatever size the page before left behind.
void setBaseFontSize(PagePass& pass, double pixels)
{
    // Tested after narrowing to float, where a tiny size can become 0. The condition is negated as
    // a whole so that a NaN, which fails every comparison, is turned away too.
    const float size = float(pixels);
    const float points = fontPointsFromPixels(size, pass.twipsPerPixelX);
    if (!(size > 0 && points > 0 && std::isfinite(points)))
        return;
    pass.state.overrides.fontSize = size;
    pass.state.fontPoints = points;
    pass.page.setFontSize(points);
    pass.computeCells();
}

// A document that printed nothing, remembered for the rest of the turn.
void rememberSilent(PagePass& pass, const QString& path, bool opened)
{
    if (pass.silentDocuments.size() < PagePass::MaxRemembered)
        pass.silentDocuments.insert(path, opened);
}

// Every line of a document starts at the same x, one below the other.
void printDocumentLine(PagePass& pass, const QString& text, float x)
{
    Surface& page = pass.page;
    pass.printed.addLine(text);
    page.setPrintX(x);
    page.printText(text, true);
}

} // namespace

void runCommand(PagePass&, const CommentLine&) { }

void runCommand(PagePass& pass, const PageBreakCommand& command)
{
    pass.pageEnd = true;
    if (command.storyEnds)
        pass.restart = true;
}

void runCommand(PagePass& pass, const HiColorCommand& command)
{
    if (!command.enabled)
        return;
    // Asking for the mode is not enough: on a 24-bit display even a 1 stores false here, which
    // also undoes an earlier override.
    pass.state.overrides.color256 = *command.enabled != 0 && isLowColorDisplay(pass);
}

void runCommand(PagePass& pass, const FrameCommand& command)
{
    RequestedWindow& window = pass.window;
    double width = window.widthTwips();
    double height = window.heightTwips();
    if (command.width)
        width = *command.width * pass.twipsPerPixelX;
    if (command.height)
        height = *command.height * pass.twipsPerPixelY;
    // The value is rounded before the test, so 0.3 counts as 0 and turns centring off.
    if (command.centered)
        pass.state.overrides.centered = roundToInt16(*command.centered) != 0;

    // Stays at 0,0 when the window is not centred; its earlier place is not kept.
    QPointF origin;
    if (pass.look().centered)
        origin = centeredOn(pass.environment.screen, width, height);
    window.moveAndResize({ origin.x(), origin.y(), width, height });
}

void runCommand(PagePass& pass, const DefFontCommand& command)
{
    Surface& page = pass.page;
    if (command.name) {
        pass.state.overrides.fontName = *command.name;
        page.setFontName(*command.name);
    }
    if (command.size)
        setBaseFontSize(pass, *command.size);
}

void runCommand(PagePass& pass, const ClearPageCommand&)
{
    pass.page.clearPage();
    // The picture went with the page. Were it still remembered, erasing it later could paint over
    // what has been printed since.
    pass.state.lastPicture.reset();
    pass.printed.clear();
}

void runCommand(PagePass& pass, const ColorCommand& command)
{
    if (const std::optional<BgrColor> back = chooseColor(pass, command.back, command.back256)) {
        pass.page.setBackColor(*back);
        pass.window.setBackColor(*back);
    }
    if (const std::optional<BgrColor> fore = chooseColor(pass, command.fore, command.fore256))
        pass.page.setTextColor(*fore);
}

void runCommand(PagePass& pass, const DocumentCommand& command)
{
    const StoryReference document = pass.files.locate(command.file);
    const float x = pass.cellX * float(command.x);
    const float y = pass.cellY * float(command.y);
    if (document.path.isEmpty())
        return;
    Surface& page = pass.page;
    // A document known to print nothing is not read again. One that did open still moves the print
    // position to y, as reading it would; one that did not leaves the position alone.
    if (const auto silent = pass.silentDocuments.constFind(document.path); silent != pass.silentDocuments.cend()) {
        if (*silent)
            page.setPrintY(y);
        return;
    }
    // The cache also gives nothing for a document too large for its budget or one whose reading
    // failed, so that case goes on to the line-by-line reading below.
    if (DocumentCache* documents = pass.environment.documents) {
        if (const std::optional<QStringList> lines
            = documents->lines(document.path, document.stamp, pass.files.files(), pass.files.confinement())) {
            page.setPrintY(y);
            for (const QString& text : *lines)
                printDocumentLine(pass, text, x);
            if (lines->isEmpty())
                rememberSilent(pass, document.path, true);
            return;
        }
    }
    LineReader reader(pass.files.files());
    if (!reader.open(document.path, 1, pass.files.confinement())) {
        pass.readFailed = true;
        rememberSilent(pass, document.path, false);
        return;
    }
    // The same limit as in the cache, so a document prints the same lines either way.
    reader.stopAfter(MaxDocumentBytes);
    page.setPrintY(y);
    bool printed = false;
    while (const std::optional<QString> text = reader.readLine()) {
        printDocumentLine(pass, *text, x);
        printed = true;
    }
    // Lines printed before the failure stay on the page; the pass is only marked.
    if (reader.failed())
        pass.readFailed = true;
    if (!printed)
        rememberSilent(pass, document.path, true);
}

void runCommand(PagePass& pass, const FontCommand& command)
{
    Surface& page = pass.page;
    if (command.name)
        page.setFontName(*command.name);
    if (command.size) {
        // Sizes are relative to the base font, with 12 standing for the base itself. With a base
        // of 9 points, 14 gives 9 + 14 - 12 = 11, while 3 gives 0 and leaves the font as it was.
        const double points = pass.state.fontPoints + *command.size - 12;
        if (points > 0)
            page.setFontSize(points);
    }
}

void runCommand(PagePass& pass, const SpaceCommand& command)
{
    if (command.character)
        pass.state.charSpacing = roundToInt16(*command.character * pass.twipsPerPixelX);
    if (command.line)
        pass.state.lineSpacing = roundToInt16(*command.line * pass.twipsPerPixelY);
}

void runCommand(PagePass& pass, const CursorCommand& command)
{
    const bool cells = command.unit == CommandUnit::Cells;
    const Surface& page = pass.page;
    if (command.x)
        pass.cursorX = command.x->cursorAt(cells ? pass.cellX : pass.twipsPerPixelX, page.pageWidth());
    if (command.y)
        pass.cursorY = command.y->cursorAt(cells ? pass.cellY : pass.twipsPerPixelY, page.pageHeight());
}

} // namespace tolve

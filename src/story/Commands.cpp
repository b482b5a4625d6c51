#include "story/Commands.h"

#include "base/LineReader.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Screen.h"
#include "drawing/StoryWindow.h"
#include "drawing/Surface.h"
#include "story/DocumentCache.h"
#include "story/PagePass.h"
#include "story/Positions.h"

#include <cmath>

namespace {

double NumberOf(const QString& slot)
{
    return ReadNumber(slot);
}

bool IsLowColorDisplay(const PagePass& pass)
{
    return pass.session.colorDepth() <= 8;
}

// Of a pair of colour args, the display's depth chooses when both are
// given; the one given is used alone otherwise.
const QString* ChooseColorSlot(const PagePass& pass, const QString& highColor, const QString& lowColor)
{
    if (IsGiven(highColor) && IsGiven(lowColor))
        return IsLowColorDisplay(pass) ? &lowColor : &highColor;
    if (IsGiven(lowColor))
        return &lowColor;
    if (IsGiven(highColor))
        return &highColor;
    return nullptr;
}

// A size the surface cannot draw (0 or below, or too large for the field)
// is not taken: the base font keeps its last size, so every page still
// starts in it instead of in whatever size the page before left behind.
void SetBaseFontSize(PagePass& pass, double pixels)
{
    const float size = float(pixels);
    const float points = float(double(size) * pass.tx / 1440 * 72);
    if (!(size > 0 && points > 0 && std::isfinite(points)))
        return;
    pass.session.overrides().fontSize = size;
    pass.session.setFontPoints(points);
    pass.host.page.setFontSize(points);
    pass.ComputeCells();
}

// Every line of a document starts at the same x, one below the other.
void PrintDocumentLine(Surface& page, const QString& text, float x)
{
    page.setPrintX(x);
    page.printText(text, true);
}

} // namespace

void RunHiColor(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    if (!IsGiven(pass.args[0]))
        return;
    pass.session.overrides().colour256 = NumberOf(pass.args[0]) != 0 && IsLowColorDisplay(pass);
}

void RunFrame(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    StoryWindow& window = pass.host.window;
    double width = window.WidthTwips();
    double height = window.HeightTwips();
    if (IsGiven(pass.args[0]))
        width = NumberOf(pass.args[0]) * pass.tx;
    if (IsGiven(pass.args[1]))
        height = NumberOf(pass.args[1]) * pass.ty;
    if (IsGiven(pass.args[2]))
        pass.session.overrides().centred = RoundToInt16(NumberOf(pass.args[2])) != 0;

    double left = 0;
    double top = 0;
    if (pass.session.centred()) {
        left = (pass.host.screen.WidthTwips() - width) / 2;
        top = (pass.host.screen.HeightTwips() - height) / 2;
    }
    window.Move(left, top, width, height);
}

void RunDefFont(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    Surface& page = pass.host.page;
    if (IsGiven(pass.args[0])) {
        pass.session.overrides().fontName = pass.args[0];
        page.setFontName(pass.session.fontName());
    }
    if (IsGiven(pass.args[1]))
        SetBaseFontSize(pass, NumberOf(pass.args[1]));
}

void RunCls(PagePass& pass)
{
    pass.host.page.clearPage();
    pass.session.forgetLastPicture();
}

void RunColor(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    if (const QString* back = ChooseColorSlot(pass, pass.args[0], pass.args[2])) {
        const Rgb color = ReadColor(*back);
        pass.host.page.setBackColor(color);
        pass.host.window.setBackColor(color);
    }
    if (const QString* fore = ChooseColorSlot(pass, pass.args[1], pass.args[3]))
        pass.host.page.setTextColor(ReadColor(*fore));
}

void RunDoc(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    const StoryReference document = pass.Locate(pass.args[0]);
    const float x = pass.CellX * float(NumberOf(pass.args[1]));
    const float y = pass.CellY * float(NumberOf(pass.args[2]));
    if (document.path.isEmpty())
        return;
    Surface& page = pass.host.page;
    if (pass.session.documents()) {
        if (const std::optional<QStringList> lines = pass.session.documents()->Lines(document.path, document.stamp, pass.session.files())) {
            page.setPrintY(y);
            for (const QString& text : *lines)
                PrintDocumentLine(page, text, x);
            return;
        }
    }
    LineReader reader(pass.session.files());
    if (!reader.Open(document.path))
        return;
    reader.StopAfter(MaxDocumentBytes);
    page.setPrintY(y);
    while (const std::optional<QString> text = reader.ReadLine())
        PrintDocumentLine(page, *text, x);
}

void RunFont(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    Surface& page = pass.host.page;
    if (IsGiven(pass.args[0]))
        page.setFontName(pass.args[0]);
    if (IsGiven(pass.args[1])) {
        const double points = pass.session.fontPoints() + NumberOf(pass.args[1]) - 12;
        if (points > 0)
            page.setFontSize(points);
    }
}

void RunSpace(PagePass& pass, const QString& line)
{
    SplitArgs(line, pass.args);
    if (IsGiven(pass.args[0]))
        pass.session.setCharSpacing(RoundToInt16(NumberOf(pass.args[0]) * pass.tx));
    if (IsGiven(pass.args[1]))
        pass.session.setLineSpacing(RoundToInt16(NumberOf(pass.args[1]) * pass.ty));
}

void PlaceCursor(PagePass& pass, float unitX, float unitY)
{
    const Surface& page = pass.host.page;
    if (IsGiven(pass.args[0]))
        pass.CursorX = CursorX(pass.args[0], unitX, page.pageWidth());
    if (IsGiven(pass.args[1]))
        pass.CursorY = CursorY(pass.args[1], unitY, page.pageHeight());
}

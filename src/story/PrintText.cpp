#include "story/PrintText.h"

#include "drawing/Surface.h"
#include "story/PagePass.h"

namespace {

// Every character, the last one too, is followed by the extra space.
void PrintSpaced(PagePass& pass, const QString& text)
{
    Surface& page = pass.host.page;
    const double spacing = pass.state.CharSpacing;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character to the reader.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        page.Print(text.mid(i, length), false);
        page.SetCurrentX(page.CurrentX() + spacing);
        i += length;
    }
}

} // namespace

void runCommand(PagePass& pass, const TextCommand& command)
{
    const QString& text = command.text;
    Surface& page = pass.host.page;
    page.SetCurrentY(pass.CursorY);
    if (!pass.ContinueLine)
        page.SetCurrentX(pass.CursorX);

    const bool spaced = pass.state.CharSpacing != 0;
    if (command.continues) {
        const QString shown = text.left(text.size() - 1);
        if (spaced)
            PrintSpaced(pass, shown);
        else
            page.Print(shown, false);
        pass.ContinueLine = true;
        return;
    }
    if (spaced) {
        PrintSpaced(pass, text);
        page.NewLine();
        pass.CursorY = float(page.CurrentY() + pass.state.LineSpacing);
    } else {
        page.Print(text, true);
        pass.CursorY = float(page.CurrentY());
    }
    pass.ContinueLine = false;
}

/*
 * Prints a text command on the page, records the same text in pass.printed and moves the cursor
 * for the text after it. pass.continueLine links one text to the next: while it is set, the print
 * x stays where the last text ended. Character spacing decides whether the text goes to the
 * surface whole or one character at a time.
 */
#include "story/Commands.h"

#include "drawing/Surface.h"
#include "story/PagePass.h"

namespace tolve {

namespace {

// Every character, the last one too, is followed by the extra space.
void printSpaced(PagePass& pass, const QString& text)
{
    Surface& page = pass.page;
    const double spacing = pass.state.charSpacing;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character to the reader.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        page.printText(text.mid(i, length), false);
        page.setPrintX(page.printX() + spacing);
        i += length;
    }
}

} // namespace

void runCommand(PagePass& pass, const TextCommand& command)
{
    const QString& text = command.text;
    Surface& page = pass.page;
    page.setPrintY(pass.cursorY);
    if (!pass.continueLine)
        page.setPrintX(pass.cursorX);

    const bool spaced = pass.state.charSpacing != 0;
    if (command.continues) {
        const QString shown = text.left(text.size() - 1);
        pass.printed.addText(shown, true);
        if (spaced)
            printSpaced(pass, shown);
        else
            page.printText(shown, false);
        // cursorY is left alone here, so the next text prints at the same height.
        pass.continueLine = true;
        return;
    }
    pass.printed.addText(text, false);
    if (spaced) {
        printSpaced(pass, text);
        // printSpaced passes false for each character and so ends no line; the line has to be
        // ended here before printY is read.
        page.nextLine();
        pass.cursorY = float(page.printY() + pass.state.lineSpacing);
    } else {
        page.printText(text, true);
        pass.cursorY = float(page.printY());
    }
    pass.continueLine = false;
}

} // namespace tolve

/*
 * Parses a story line and hands it to the runCommand overload for its command type; startPage
 * readies the surface with the page's fonts and, in 256-colour mode, erases the last picture.
 */
#include "story/Commands.h"

#include "drawing/Surface.h"
#include "story/PagePass.h"
#include "story/ParseCommand.h"

#include <variant>

namespace tolve {

void runLine(PagePass& pass, const QString& line)
{
    // Overload resolution picks the handler, so a command type without a runCommand does not
    // compile.
    std::visit([&pass](const auto& command) { runCommand(pass, command); }, parseCommand(line));
}

void startPage(PagePass& pass)
{
    const StoryLook look = pass.look();
    if (look.color256 && pass.state.lastPicture) {
        erasePicture(pass.page, *pass.state.lastPicture, pass.twipsPerPixelX, pass.twipsPerPixelY);
        pass.state.lastPicture.reset();
    }
    pass.page.setFontName(look.fontName);
    pass.page.setFontSize(pass.state.fontPoints);
}

} // namespace tolve

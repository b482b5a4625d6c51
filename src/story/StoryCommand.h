#pragma once

#include "drawing/Color.h"
#include "story/Positions.h"

#include <QString>
#include <optional>
#include <variant>

namespace tolve {

// A story line as a typed value, read once from the line. Arguments keep
// what the interpreter needs of them: an optional one that is not given is
// none, a name is its text trimmed and upper-cased, a number has been read
// by the one rule for numbers and a position by the one rule for positions.

// The unit a command places in: text cells of the base font ("pic=",
// "loc=") or pixels ("vpic=", "vloc=").
enum class CommandUnit { Cells, Pixels };

// A line of text: an empty line, one after "txt=", or any line that is no
// command. A text that continues drops its last character (the ";") and
// leaves the cursor after it.
struct TextCommand final {
    QString text;
    bool continues = false;
};

// A line starting with ";".
struct CommentLine final { };

// "//" ends the page; "///" ends the story as well, so the next page is the
// first.
struct PageBreakCommand final {
    bool storyEnds = false;
};

// "cls".
struct ClearPageCommand final { };

// "hicolor=": turns 256-colour mode on (non-zero) or off, on a display of
// 256 colours or fewer only.
struct HiColorCommand final {
    std::optional<double> enabled;
};

// "frame=": the window's size in pixels and whether it is centred.
struct FrameCommand final {
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> centered;
};

// "deffont=": the base font every page starts in; the size in pixels.
struct DefFontCommand final {
    std::optional<QString> name;
    std::optional<double> size;
};

// "color=": back and text colour, and the pair for displays of 256 colours
// or fewer.
struct ColorCommand final {
    std::optional<BgrColor> back;
    std::optional<BgrColor> fore;
    std::optional<BgrColor> back256;
    std::optional<BgrColor> fore256;
};

// The part of a picture copied, in the picture's pixels.
struct CutOut final {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// "pic=" and "vpic=". A cut-out is taken only when all four of its
// arguments are given; a scale is in percent.
struct PictureCommand final {
    CommandUnit unit = CommandUnit::Cells;
    QString file;
    std::optional<Position> x;
    std::optional<Position> y;
    std::optional<double> scale;
    std::optional<CutOut> cutOut;
};

// "backpic=": a picture tiled over the page, scaled in percent.
struct BackgroundCommand final {
    QString file;
    std::optional<double> scale;
};

// "doc=": a text file printed from a place in cells.
struct DocumentCommand final {
    QString file;
    double x = 0;
    double y = 0;
};

// "loc=" and "vloc=": where the text cursor goes.
struct CursorCommand final {
    CommandUnit unit = CommandUnit::Cells;
    std::optional<Position> x;
    std::optional<Position> y;
};

// "font=": the font of the page's next texts; the size counts from 12 as
// the base font's.
struct FontCommand final {
    std::optional<QString> name;
    std::optional<double> size;
};

// "space=": extra space after every character and below every line, in
// pixels.
struct SpaceCommand final {
    std::optional<double> character;
    std::optional<double> line;
};

using StoryCommand = std::variant<TextCommand, CommentLine, PageBreakCommand, ClearPageCommand, HiColorCommand,
    FrameCommand, DefFontCommand, ColorCommand, PictureCommand, BackgroundCommand, DocumentCommand, CursorCommand,
    FontCommand, SpaceCommand>;

} // namespace tolve

#pragma once

#include "story/Positions.h"

#include <cstddef>
#include <optional>

namespace tolve {

// What one argument of a command is read as.
enum class ArgumentKind {
    // A word taken as written, upper-cased (a font name).
    Name,
    Number,
    // Up to eight hex digits, red in the lowest byte.
    Color,
    // A story reference to a text file, or to a picture.
    File,
    PictureFile,
    // A number of units, or a letter for an edge or the middle and an offset.
    Position,
    // A number in percent.
    Scale,
};

struct ArgumentRule final {
    ArgumentKind kind;
    // What the argument sets, as findings about it name it.
    const char* meaning;
    // How a Position argument is read.
    PositionUse position = PositionUse::CursorX;
    // What a number that is not given reads as; none where a missing one
    // leaves what it would set alone.
    std::optional<double> absent = std::nullopt;
};

// Arguments after the tenth are dropped.
constexpr std::size_t MaxArguments = 10;

} // namespace tolve

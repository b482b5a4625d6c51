#pragma once

#include "story/PictureRect.h"
#include "story/StoryOverrides.h"

#include <optional>

namespace tolve {

// Everything of a reading that one page leaves for the next: a page drawn
// from the same state draws the same, and a page kept from an earlier
// showing hands on the state it left then. What a page changes of the
// session belongs here, so that it is compared and handed on with the rest.
struct SessionState final {
    StoryOverrides overrides;
    // The base font in points, as the page surface is set at a page's start.
    float fontPoints = 0;
    // In twips, as "space=" sets them.
    int charSpacing = 0;
    int lineSpacing = 0;
    // Held to the 16-bit range, INT16_MAX at most: a story's pictures are
    // drawn one a turn by this count, and a page of more pictures than that
    // has always stayed at its last one.
    int pictureTurn = 0;
    // The picture the last pass drew in 256-colour mode, which the next
    // pass erases first.
    std::optional<PictureRect> lastPicture;

    bool operator==(const SessionState&) const = default;
};

} // namespace tolve

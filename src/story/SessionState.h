#pragma once

#include <QString>
#include <optional>

namespace tolve {

struct Settings;

// What a story itself changed of the settings while it is read: "deffont="
// its base font, "frame=" the centring, "hicolor=" the 256-colour mode
// (which a display of more than 8 bits also switches off). A value left
// empty is the settings' own. The options dialog shows them as the
// settings, so confirming it saves what the story changed.
struct StoryOverrides final {
    std::optional<QString> fontName;
    std::optional<float> fontSize;
    std::optional<bool> centered;
    std::optional<bool> color256;

    bool operator==(const StoryOverrides&) const = default;
};

// The values a page is drawn with: the settings as the story changed them.
struct StoryLook final {
    QString fontName;
    float fontSize = 0;
    bool centered = false;
    bool color256 = false;
};
StoryLook lookOf(const Settings& settings, const StoryOverrides& overrides);

// Where a picture was copied onto the page, in twips.
struct PictureRect final {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    bool operator==(const PictureRect&) const = default;
};

// Everything of a reading that one page leaves for the next: a page drawn
// from the same state draws the same, and a page kept from an earlier
// showing hands on the state it left then. What a page changes of the
// reading belongs here, so that it is compared and handed on with the rest.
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

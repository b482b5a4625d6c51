#pragma once

#include <QString>
#include <optional>

namespace tolve {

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

} // namespace tolve

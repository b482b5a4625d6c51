#pragma once

namespace tolve {

// Where a picture was copied onto the page, in twips.
struct PictureRect final {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    bool operator==(const PictureRect&) const = default;
};

} // namespace tolve

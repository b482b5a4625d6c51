#pragma once

#include "drawing/Color.h"

#include <optional>

class QImage;

namespace tolve {

// A story may change its back colour thousands of times on one page, each
// change clearing a page of up to 256 MB, with nothing drawn in between: the
// fill is made only once something draws on the page or its pixels are read.
// While nothing has been drawn since, the page is known to hold one colour,
// so that filling it again or growing it copies nothing.
class UniformFill final {
public:
    // The page is to hold only color, from the next read or drawing on.
    void fillLater(BgrColor color);
    // Makes a fill still owed, before the page's pixels are read.
    void settle(QImage& image);
    // Makes a fill still owed, before something is drawn that leaves the
    // page holding more than one colour.
    void settleForDrawing(QImage& image);
    bool holdsOnly(BgrColor color) const { return m_color == color; }

private:
    // The one colour the whole page holds, if it does.
    std::optional<BgrColor> m_color;
    // The page is to hold m_color but has not been filled with it.
    bool m_pending = false;
};

} // namespace tolve

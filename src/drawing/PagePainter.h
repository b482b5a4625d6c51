#pragma once

#include <QPainter>
#include <memory>

class QFont;
class QImage;

namespace tolve {

// One painter kept open on a page image between drawing calls, since a page
// draws many small things and opening a painter each time costs more than
// most of them. Copies replace pixels while text and boxes blend; the mode
// is switched only when the kind changes, so that a page of many tiles does
// not pay for it per tile.
class PagePainter final {
public:
    PagePainter() = default;
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    // Opens the painter on image unless it is open; smooth scales pictures
    // smoothly rather than by nearest neighbours.
    void open(QImage& image, const QFont& font, bool smooth);
    bool isOpen() const { return m_painter != nullptr; }
    // Ends the painting, so that the image can be read or replaced.
    void close();
    // The painter set to replace pixels, or to blend over them. Only while
    // open.
    QPainter& copying();
    QPainter& blending();
    // The font of the page's text, for the painter open now and later.
    void setFont(const QFont& font);

private:
    std::unique_ptr<QPainter> m_painter;
    bool m_copying = false;
};

} // namespace tolve

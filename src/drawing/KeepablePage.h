#pragma once

#include <QImage>

namespace tolve {

// A page surface whose finished pages can be kept whole and put up again
// when they come round, instead of being drawn again. Only a surface that
// holds its page's pixels can be one; a surface that must see every call
// (one that records them) is not, and its pages are always drawn.
class KeepablePage {
public:
    virtual ~KeepablePage() = default;

    // The page as drawn so far.
    virtual QImage keptImage() = 0;
    // False, and nothing changed, for an image of another size or
    // resolution than the page's now.
    virtual bool showKept(const QImage& kept) = 0;
    // Puts back an image this surface kept, of a page pageWidth x
    // pageHeight twips, at the size and resolution it had then, as though
    // nothing had been done since.
    virtual bool restoreKept(const QImage& kept, double pageWidth, double pageHeight) = 0;
};

} // namespace tolve

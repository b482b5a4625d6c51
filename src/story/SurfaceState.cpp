#include "story/SurfaceState.h"

#include "drawing/Surface.h"

namespace tolve {

SurfaceState surfaceStateOf(const Surface& page)
{
    return { page.fontName(), page.fontSize(), page.textColor(), page.backColor(), page.printX(), page.printY(),
        page.pageWidth(), page.pageHeight(), page.devicePixelRatio(), page.bitsPerPixel() };
}

} // namespace tolve

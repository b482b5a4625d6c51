#pragma once

#include "drawing/ForwardingSurface.h"
#include "drawing/ShowThrough.h"

#include <QImage>
#include <utility>

namespace tolve {

// The page surface as a page pass sees it while its page may be kept: every
// call goes on to the page, and it notes whether what was there before
// the pass can still show through, so that such a page is kept together
// with the page it drew over.
class WatchedSurface final : public ForwardingSurface {
public:
    // previous is the page as it was before the pass.
    WatchedSurface(Surface& inner, QImage previous)
        : ForwardingSurface(inner)
        , m_previous(std::move(previous))
    {
    }

    // The page the pass drew over while it shows through, else none.
    const QImage& previous() const { return m_previous; }

    void setBackColor(BgrColor color) override;
    void clearPage() override;
    void printText(const QString& text, bool newLine) override;
    void fillBox(double x1, double y1, double x2, double y2, BgrColor color) override;
    void copyPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy) override;
    void stretchPicture(int x, int y, int width, int height, const LoadedPicture& source, int sx, int sy,
        int sourceWidth, int sourceHeight) override;
    double devicePixelRatio() const override { return m_inner.devicePixelRatio(); }

private:
    void cleared();

    QImage m_previous;
    ShowThrough m_pass;
};

} // namespace tolve

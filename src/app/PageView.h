#pragma once

#include <QWidget>

namespace tolve {

class QtSurface;

// Shows a drawing surface on screen. It only paints the surface's image, so
// a window that is uncovered or restored shows the page again without
// drawing it anew; painting never reallocates the surface.
class PageView final : public QWidget {
    Q_OBJECT

public:
    PageView(QtSurface& surface, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives the surface the resolution of the screen the view is on now.
    void fitScreen();

    QtSurface& m_surface;
};

} // namespace tolve

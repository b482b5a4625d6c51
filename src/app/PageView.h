#pragma once

#include <QWidget>

class QtSurface;

// Shows a drawing surface on screen. It only paints the surface's image, so
// a window that is uncovered or restored shows the page again without
// drawing it anew.
class PageView final : public QWidget {
    Q_OBJECT

public:
    PageView(QtSurface& surface, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtSurface& m_surface;
};

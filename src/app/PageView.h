#pragma once

#include <QString>
#include <QWidget>

namespace tolve {

class PrintedPage;
class QtSurface;

// Shows a drawing surface on screen. It only paints the surface's image, so
// a window that is uncovered or restored shows the page again without
// drawing it anew; painting never reallocates the surface.
class PageView final : public QWidget {
    Q_OBJECT

public:
    PageView(QtSurface& surface, QWidget* parent);

    // Shows the page a turn drew from the story at storyPath and tells
    // assistive technology what it now holds: the text only when it
    // changed, so a page drawn again for its next picture is not read twice.
    void showPage(const QString& storyPath, const PrintedPage& printed);
    // The page's lines as a screen reader reads them, one below the other.
    const QString& pageText() const { return m_pageText; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives the surface the resolution of the screen the view is on now.
    void fitScreen();

    QtSurface& m_surface;
    QString m_pageText;
};

} // namespace tolve

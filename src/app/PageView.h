#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tolve {

class PageNotice;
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
    // assistive technology what is new on it: the text when it changed,
    // with the page's pictures, or else the pictures it did not have, so a
    // page drawn again for its next picture is not read twice.
    void showPage(const QString& storyPath, const PrintedPage& printed);
    // The page's lines as a screen reader reads them, one below the other.
    const QString& pageText() const { return m_pageText; }
    // The pictures drawn on the page, each once, in the order first drawn.
    const QStringList& pictures() const { return m_pictures; }
    // The file name of the story the page is from.
    const QString& storyName() const { return m_storyName; }
    // What the page told assistive technology at its last turn.
    PageNotice& notice() { return *m_notice; }
    const PageNotice& notice() const { return *m_notice; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives the surface the resolution of the screen the view is on now.
    void fitScreen();
    // What a turn to text with pictures tells the reader.
    QString turnNews(const QString& text, const QStringList& pictures) const;
    // Tells what the last turn brought that the reader has not heard.
    void tellUnheard();

    QtSurface& m_surface;
    PageNotice* m_notice;
    QString m_storyName;
    QString m_pageText;
    QStringList m_pictures;
    QString m_unheard;
};

} // namespace tolve

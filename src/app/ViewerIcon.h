#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>

class QIcon;

namespace tolve {

// The icon the desktop files install, drawn at each size they hold, in
// every mode alike, as a window's icon is only ever shown normal. A size
// is decoded only when a pixmap of it is asked for, so a window that is
// never given its icon by the platform decodes none; one shown on a desktop
// decodes the sizes the platform asks for, once.
class ViewerIconEngine final : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

    // The sides decoded so far, in the order they were.
    const QList<int>& decodedSides() const { return m_decodedOrder; }

private:
    QHash<int, QPixmap> m_decoded;
    QList<int> m_decodedOrder;
};

QIcon viewerIcon();

} // namespace tolve

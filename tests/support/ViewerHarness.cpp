/*
 * Closes modal windows from a repeating timer, which still fires inside a dialog's own event loop,
 * and looks for non-white pixels in a picture.
 */
#include "ViewerHarness.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

ModalCloser::ModalCloser()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { CloseActive(); });
    m_timer.start();
}

ModalCloser::~ModalCloser()
{
    m_timer.stop();
}

void ModalCloser::CloseActive()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Read before close(), which may destroy the window.
    m_captions.append(modal->windowTitle());
    if (const auto* box = qobject_cast<QMessageBox*>(modal))
        m_messages.append(box->text());
    ++m_closed;
    modal->close();
}

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops alpha, so 0x00FFFFFF counts as white too.
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
        }
    }
    return false;
}

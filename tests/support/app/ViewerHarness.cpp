/*
 * Polls by timer for the active modal window and closes it, one per tick, so that a blocking
 * dialog lets the test go on.
 */
#include "ViewerHarness.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

namespace tolve {

ModalCloser::ModalCloser()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { closeActive(); });
    m_timer.start();
}

ModalCloser::~ModalCloser()
{
    m_timer.stop();
}

void ModalCloser::closeActive()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Captions come from any modal, messages from message boxes alone, so the lists may differ in
    // length.
    m_captions.append(modal->windowTitle());
    if (const auto* box = qobject_cast<QMessageBox*>(modal))
        m_messages.append(box->text());
    ++m_closed;
    modal->close();
}

} // namespace tolve

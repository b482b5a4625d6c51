#pragma once

#include "FileBytes.h"
#include "PageInk.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tolve {

// Closes every modal window that comes up while it lives, as a reader
// would with the close box, and keeps what the message boxes said.
class ModalCloser final {
public:
    ModalCloser();
    ~ModalCloser();

    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

    const QStringList& messages() const { return m_messages; }
    const QStringList& captions() const { return m_captions; }
    int closed() const { return m_closed; }

private:
    void closeActive();

    QTimer m_timer;
    QStringList m_messages;
    QStringList m_captions;
    int m_closed = 0;
};

} // namespace tolve

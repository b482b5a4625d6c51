#pragma once

#include <QCursor>
#include <QGuiApplication>

// The hourglass for as long as the guard lives, also when reading returns
// early.
class BusyCursor final {
public:
    BusyCursor()
    {
        if (qGuiApp)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor()
    {
        if (qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

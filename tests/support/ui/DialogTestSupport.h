#pragma once

#include "ui/FormDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tolve {

// Modal dialogs block until they hide; tests act on them from the event
// loop they run. WhenModal queues action for the modal widget that is on top
// once the next modal loop runs (a nested one included).
inline void whenModal(std::function<void(QWidget&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(*modal);
    });
}

// Fails instead of hanging when dialog, about to be shown, stays open. The
// time is only a guard: a sanitizer build on a busy machine may take
// seconds for a dialog that saves 16 MiB.
inline void failWhenLeftOpen(QDialog& dialog)
{
    QTimer::singleShot(30000, &dialog, [&dialog] {
        ADD_FAILURE() << "dialog still open";
        dialog.hide();
    });
}

// Shows dialog modally with action queued on it; fails instead of hanging
// when the dialog stays open.
inline void runModal(FormDialog& dialog, std::function<void(QWidget&)> action)
{
    whenModal(std::move(action));
    failWhenLeftOpen(dialog);
    dialog.exec();
}

// Shows dialog through its run() with action queued on it, and gives what
// run() gave; fails instead of hanging when the dialog stays open.
template<class Dialog>
auto runDialog(Dialog& dialog, std::function<void(QWidget&)> action)
{
    whenModal(std::move(action));
    failWhenLeftOpen(dialog);
    return dialog.run();
}

// A key typed where the window's focus is.
inline void typeKeyWith(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}

inline void typeKey(QWidget& window, Qt::Key key)
{
    typeKeyWith(window, key, Qt::NoModifier);
}

// Alt with the letter of an access key. Shortcuts only reach the active
// window, so the window is made active first.
inline void pressAccessKey(QWidget& window, Qt::Key letter)
{
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    typeKeyWith(window, letter, Qt::AltModifier);
}

// The control of a dialog (a FormDialog) that the row of role makes, reached
// as the dialog's own members are; a missing control, or one of another
// kind, stops the test program, as the test cannot go on.
template<class Widget>
Widget& control(QWidget& dialog, const ControlRole& role)
{
    auto* form = qobject_cast<FormDialog*>(&dialog);
    auto* widget = form ? qobject_cast<Widget*>(form->widgetFor(role)) : nullptr;
    if (!widget)
        qFatal("%s has no control of role %s %lld of the kind the test expects", qPrintable(dialog.objectName()),
            role.formName(), role.value());
    return *widget;
}

// The rows of a dialog (a FormDialog) whose widget passes test, by role in
// the table's order: what a test compares instead of the widgets' names.
inline std::vector<ControlRole> rolesWhere(QWidget& dialog, const std::function<bool(const QWidget&)>& test)
{
    std::vector<ControlRole> roles;
    auto* form = qobject_cast<FormDialog*>(&dialog);
    if (!form) {
        ADD_FAILURE() << "no form dialog but " << dialog.objectName().toStdString();
        return roles;
    }
    for (std::size_t row = 0; row < form->form().controls.size(); ++row) {
        if (test(*form->widgetAt(row)))
            roles.push_back(form->form().controls[row].role);
    }
    return roles;
}

// A role as its enum and value, so that a failed comparison says which.
inline void PrintTo(const ControlRole& role, std::ostream* out)
{
    *out << role.formName() << ' ' << role.value();
}

// The file dialog's "Open" button.
inline QPushButton* fileDialogOpenButton(QFileDialog& files)
{
    auto* box = files.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(QDialogButtonBox::Open) : nullptr;
}

// Puts a name into the file dialog's name box and presses "Open"; a
// disabled "Open" ignores the press. The text is set rather than typed, so
// that no completion list pops up over the dialog.
inline void confirmFileName(QFileDialog& files, const QString& typed)
{
    auto* edit = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    QPushButton* open = fileDialogOpenButton(files);
    ASSERT_NE(open, nullptr);
    open->click();
}

} // namespace tolve

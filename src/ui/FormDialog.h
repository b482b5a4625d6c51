#pragma once

// The dialog layer every dialog of the viewer is built on.
//
// A dialog is a table of controls (ControlRow.h) and a class that derives
// from FormDialog:
//
//     enum class ListRole { Stories, Ok, Cancel };
//
//     FormTable listForm()
//     {
//         using enum ControlKind;
//         return { "fmList", "トルヴェファイルリスト", { 0, 0, 4920, 3705 }, {
//             makeControl(ListRole::Stories, ListWidget, "List1", "", { 120, 240, 4575, 2580 }, 3),
//             makeControl(ListRole::Ok, PushButton, "Command1", "OK", { 2640, 3120, 975, 375 }, 2)
//                 .indexed(0).with(ControlFlag::Default),
//             makeControl(ListRole::Cancel, PushButton, "Command1", "ｷｬﾝｾﾙ", { 3720, 3120, 975, 375 }, 1)
//                 .indexed(1).with(ControlFlag::Cancel),
//             ... } };
//     }
//
//     class StoryChooser final : public FormDialog {
//     public:
//         StoryChooser(QWidget& owner, const Screen& screen)
//             : FormDialog(owner, listForm(), screen)   // scaled to its font, placed next to owner
//         {
//             m_ok.setEnabled(false);
//             onClick(m_ok, [this] { accept(); });
//         }
//         // The one way to show it: modal, and what was chosen after OK.
//         std::optional<QString> run()
//         {
//             exec();
//             if (result() != QDialog::Accepted)
//                 return std::nullopt;
//             return m_stories.currentItem()->text();
//         }
//     private:
//         QListWidget& m_stories = control<QListWidget>(ListRole::Stories);
//         QPushButton& m_ok = control<QPushButton>(ListRole::Ok);
//     };
//
//     StoryChooser dialog(owner, screen);   // the constructor is the load handler
//     if (const std::optional<QString> chosen = dialog.run()) ...
//
// - Places and sizes are twips; the form's width and height are its client
//   area. The builder converts with the screen's twips per pixel.
// - Captions take "&" for the access key, as Qt does. A label's access key
//   moves the focus to the next control in tab order.
// - Controls are created in tab order; the first one that can take the focus
//   has it when the dialog opens, unless the load handler set it elsewhere.
// - Enter presses the focused button, else the default button (isDefault);
//   a form without a default button shows none;
//   Esc presses the cancel button (isCancel) when it is visible and enabled,
//   and does nothing otherwise.
// - The result is QDialog's: Accepted once confirmed (accept()), Rejected
//   for Cancel, Esc and the frame's close box (reject()), and Rejected too
//   for a dialog never shown, so that one never reads as confirmed. What
//   was chosen comes back as a typed value, std::optional<T> from the
//   dialog's run(), the one function that shows it, never as a number.
// - Each row names its role, a value of the form's own enum, and each
//   control is a member taken once by that role: control<QLineEdit>(
//   EntryRole::Name). Where the row stands in the table does not matter; a
//   role no row names, a row of another kind or two rows of one role stop
//   the program when the dialog is built; a row that no member takes is
//   named by untakenRows(). Tests reach the controls the same way. A check
//   box's onClick handler also runs when the program changes its value.
// - Kinds map to Qt widgets as ControlRow.h lists; a sorted drop-down is a
//   SortedComboBox (add entries with addSorted), pictures are QLabels that show
//   a pixmap. Message boxes: ui/MessageBox.h; the hourglass pointer:
//   ui/WaitCursor.h; the story open dialog: ui/StoryOpenDialog.h.
// - Tests: start the modal showing and act on QApplication::activeModalWidget()
//   from a QTimer::singleShot(0, ...).

#include "ui/ControlRow.h"

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace tolve {

class Screen;

class FormDialog : public QDialog {
    Q_OBJECT
public:
    // Twips become pixels by the screen's measures; the screen must outlive
    // the dialog. Once its controls are built, the dialog is scaled to its
    // font (ui/ScaleFormToFont.h) and placed next to owner
    // (ui/PlaceNearOwner.h), before the load handler runs.
    FormDialog(QWidget& owner, FormTable form, const Screen& screen);
    // A form of no window, laid out as its table says: neither scaled nor
    // placed.
    FormDialog(FormTable form, const Screen& screen);

    const Screen& metrics() const { return m_screen; }

    // The widget built for the row whose role is role. Widget must be the
    // class the row's kind makes (ControlRow.h); a role no row names, or a
    // row of another kind, stops the program at once, as the table and the
    // class disagree.
    template<class Widget, class Role>
        requires std::is_enum_v<Role>
    Widget& control(Role role) const
    {
        auto* widget = qobject_cast<Widget*>(take(role));
        if (!widget)
            mismatchedControl(role);
        return *widget;
    }
    // The widget of the row that names role; null when none does.
    QWidget* widgetFor(const ControlRole& role) const;
    // The object names of the rows that no control() call has taken: rows
    // without a role, or of a role the dialog's class never binds. The
    // other half of the agreement between table and class, which control()
    // checks for each member: empty once the class is built, when every row
    // is a member (one test per dialog checks it).
    QStringList untakenRows() const;
    // Runs handler when control is clicked (a check box: when its value
    // changes).
    void onClick(QWidget& control, std::function<void()> handler);


    // The table with its current geometry, for rescaling and placing; call
    // applyGeometry after changing it.
    FormTable& form() { return m_form; }
    const FormTable& form() const { return m_form; }
    // The widget of each row of form().controls, in the same order.
    QWidget* widgetAt(std::size_t row) const { return m_widgets[row]; }
    // Moves and sizes the dialog and its controls to the twips of form().
    void applyGeometry();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    FormDialog(QWidget* owner, FormTable form, const Screen& screen);
    std::optional<std::size_t> rowOf(const ControlRole& role) const;
    // widgetFor(role), its row marked as taken.
    QWidget* take(const ControlRole& role) const;
    [[noreturn]] void mismatchedControl(const ControlRole& role) const;
    void requireDistinctRoles() const;
    void buildControls();
    void leaveWithoutDefaultButton();
    void connectClick(QWidget* widget, std::function<void()> handler);
    QPushButton* roleButton(bool cancel) const;
    QPushButton* focusedButton() const;

    const Screen& m_screen;
    FormTable m_form;
    std::vector<QWidget*> m_widgets;
    // Per row, whether control() has taken it; control() is how a const
    // member reads its widget, hence mutable.
    mutable std::vector<bool> m_taken;
    // Rows in tab order, the rows outside it last.
    std::vector<std::size_t> m_tabOrder;
};

} // namespace tolve

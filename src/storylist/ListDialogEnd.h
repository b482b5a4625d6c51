#pragma once

#include <QDialog>

// How a story-list dialog ended, kept as QDialog's result. The close box ends
// these dialogs as Cancel does (CloseGives::DialogCancel gives 1); 0 is
// QDialog's own value for a dialog that has not ended, so that a dialog never
// shown reads as not confirmed.
enum class ListDialogEnd : int {
    NotEnded = 0,
    Cancelled = 1, // Cancel, Esc or the close box
    Confirmed = 2, // OK, or the editor's "閉じる(&C)" once the list is saved
};

inline void EndDialog(QDialog& dialog, ListDialogEnd end)
{
    dialog.done(static_cast<int>(end));
}

inline bool EndedConfirmed(const QDialog& dialog)
{
    return dialog.result() == static_cast<int>(ListDialogEnd::Confirmed);
}

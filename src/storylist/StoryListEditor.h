#pragma once

#include "storylist/StoryList.h"
#include "ui/FormDialog.h"

#include <QString>

class QListWidget;
class QPushButton;

// How the list editor was left.
enum class EditorAnswer {
    Saved, // "閉じる(&C)" or a double click, after the list file was written
    Discarded, // the close box: the file stays as it was
};

// The list editor: its list is a working copy of the list file at listPath,
// written back by "閉じる(&C)" or a double click in the list (never over a
// file that could not be read); the close box discards it. Entries are added
// and edited through StoryEntryDialog, whose open dialog starts in dataDir.
class StoryListEditor final : public FormDialog {
    Q_OBJECT
public:
    // screen must outlive the dialog.
    StoryListEditor(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen);

    // Discarded until the list has been saved.
    EditorAnswer Answer() const;

    // The working copy, in the order shown.
    const StoryList& Stories() const { return m_stories; }

private:
    void ShowList(int selected);
    void UpdateSelectionButtons();

    // step is StoryList::MoveUp or MoveDown.
    void Move(qsizetype (StoryList::*step)(qsizetype));
    void Edit();
    void Delete();
    void Add();
    void PressClose();
    void SaveAndClose();

    const QString m_listPath;
    const QString m_dataDir;
    StoryList m_stories;
    // False when the file is there but could not be read whole: then it is
    // never written over.
    bool m_fileRead = true;
    QListWidget& m_names;
    QPushButton& m_up;
    QPushButton& m_down;
    QPushButton& m_edit;
    QPushButton& m_delete;
    QPushButton& m_add;
    QPushButton& m_close;
};

FormTable ListEditorForm();

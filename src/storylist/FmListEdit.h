#pragma once

#include "ui/FormDialog.h"
#include "storylist/StoryList.h"

class QListWidget;

// The list editor: its lists are a working copy of the list file, written
// back by "閉じる(&C)" or a double click in the list (never over a file
// that could not be read); the close box discards them.
class FmListEdit final : public FormDialog {
    Q_OBJECT
public:
    explicit FmListEdit(QWidget& owner);

private:
    StoryList ListedStories() const;
    void ShowList(const StoryList& list, int selected);
    void UpdateSelectionButtons();

    void Move(int direction);
    void Edit();
    void Delete();
    void Add();
    void PressClose();
    void SaveAndClose();

    QListWidget& m_names;
    QListWidget& m_paths;
    // False when the file is there but could not be read whole: then it is
    // never written over.
    bool m_fileRead = true;
};

FormTable ListEditorForm();

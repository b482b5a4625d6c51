#pragma once

#include "shell/toolkit/FormDialog.h"
#include "storylist/StoryList.h"

class QListWidget;

// The list editor: its lists are a working copy of the list file, written
// back by "閉じる(&C)" or a double click in the list; the close box
// discards them.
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
    void SaveAndClose();

    QListWidget& m_names;
    QListWidget& m_paths;
};

FormTable ListEditorForm();

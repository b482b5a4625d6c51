#pragma once

#include "ui/FormDialog.h"

class QListWidget;

// The story chooser: the names of the registered stories; OK leaves the
// path on the selected row in the hidden Label1.
class FmList final : public FormDialog {
    Q_OBJECT
public:
    explicit FmList(QWidget& owner);

    // 0 after OK, 1 after Cancel or the close box.
    int DialogResult() const { return ResultValue(); }
    // The chosen story's path as the list file holds it, after OK.
    QString ChosenPath() const;

private:
    void PressButton(int index);

    QListWidget& m_names;
    QListWidget& m_paths;
};

FormTable StoryChooserForm();

#pragma once

#include "storylist/StoryList.h"
#include "ui/FormDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <optional>

namespace tolve {

// The roles of the chooser's rows.
enum class ChooserRole { Names, Ok, Cancel };

// The story chooser (form fmList): the names of the stories registered in
// the list file at listPath; OK or a double click chooses the selected one.
class StoryChooserDialog final : public FormDialog {
    Q_OBJECT
public:
    // screen must outlive the dialog.
    StoryChooserDialog(QWidget& owner, const QString& listPath, const Screen& screen);

    // Shows the chooser modally: the chosen story's path as the list file
    // holds it, after OK; nothing after Cancel or the close box.
    std::optional<QString> run();

    // The stories offered, in the order shown.
    const StoryList& stories() const { return m_stories; }

private:
    void choose();

    StoryList m_stories;
    qsizetype m_chosen = -1;
    QListWidget& m_names = control<QListWidget>(ChooserRole::Names);
    QPushButton& m_ok = control<QPushButton>(ChooserRole::Ok);
    QPushButton& m_cancel = control<QPushButton>(ChooserRole::Cancel);
};

FormTable storyChooserForm();

} // namespace tolve

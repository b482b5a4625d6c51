#pragma once

#include "storylist/ListFileSnapshot.h"
#include "storylist/StoryList.h"
#include "ui/FormDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <optional>

namespace tolve {

// The roles of the list editor's rows.
enum class EditorRole { Names, Up, Down, Edit, Delete, Add, Close };

// The list editor (form fmListEdit): its list is a working copy of the list
// file at listPath, written back by "閉じる(&C)" or a double click in the
// list (never over a file that could not be read); the close box discards
// it. A file changed
// by someone else since it was read is written over only when the reader
// says so; after "いいえ" the next "閉じる(&C)" leaves the other change in
// place and the editor's own unsaved, as long as the file stays as it was
// at that answer (a further change asks again). Entries are added
// and edited through StoryEntryDialog, whose open dialog starts in dataDir.
class StoryListEditor final : public FormDialog {
    Q_OBJECT
public:
    // screen must outlive the dialog.
    StoryListEditor(QWidget& owner, const QString& listPath, const QString& dataDir, const Screen& screen);

    // Shows the editor modally: the list as written to the file, after
    // "閉じる(&C)" or a double click saved it; nothing when it was left
    // unsaved (the close box, or "閉じる(&C)" after keeping another's
    // change).
    std::optional<StoryList> run();

    // The working copy, in the order shown.
    const StoryList& stories() const { return m_stories; }

private:
    void showList(int selected);
    void updateSelectionButtons();

    // step is StoryList::moveUp or moveDown.
    void moveSelected(qsizetype (StoryList::*step)(qsizetype));
    void editSelected();
    void deleteSelected();
    void add();
    void pressClose();
    void saveAndClose();

    const QString m_listPath;
    const QString m_dataDir;
    StoryList m_stories;
    // False when the file is there but could not be read whole: then it is
    // never written over.
    bool m_fileRead = true;
    // The file as it was read, and as it was when the reader last answered
    // whether to write over a change made to it since, with the answer.
    ListFileSnapshot m_read;
    std::optional<ListFileSnapshot> m_answeredFor;
    bool m_overwrite = false;
    QListWidget& m_names = control<QListWidget>(EditorRole::Names);
    QPushButton& m_up = control<QPushButton>(EditorRole::Up);
    QPushButton& m_down = control<QPushButton>(EditorRole::Down);
    QPushButton& m_edit = control<QPushButton>(EditorRole::Edit);
    QPushButton& m_delete = control<QPushButton>(EditorRole::Delete);
    QPushButton& m_add = control<QPushButton>(EditorRole::Add);
    QPushButton& m_close = control<QPushButton>(EditorRole::Close);
};

FormTable listEditorForm();

} // namespace tolve

#pragma once

#include "storylist/StoryList.h"
#include "ui/FormDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <optional>

namespace tolve {

// The roles of the entry dialog's rows.
enum class EntryRole { NameLabel, Name, PathLabel, Path, Browse, Ok, Cancel };

// The entry dialog of the list editor: a display name and a story file,
// which "参照(&B)" picks through the story open dialog, starting in dataDir.
class StoryEntryDialog final : public FormDialog {
    Q_OBJECT
public:
    // The fields start with shown; screen must outlive the dialog.
    StoryEntryDialog(QWidget& owner, const StoryEntry& shown, const QString& dataDir, const Screen& screen);

    // Shows the dialog modally: the fields as they were confirmed by OK;
    // nothing after Cancel, Esc or the close box.
    std::optional<StoryEntry> run();

private:
    void browse();

    const QString m_dataDir;
    QLabel& m_nameLabel = control<QLabel>(EntryRole::NameLabel);
    QLineEdit& m_name = control<QLineEdit>(EntryRole::Name);
    QLabel& m_pathLabel = control<QLabel>(EntryRole::PathLabel);
    QLineEdit& m_path = control<QLineEdit>(EntryRole::Path);
    QPushButton& m_browse = control<QPushButton>(EntryRole::Browse);
    QPushButton& m_ok = control<QPushButton>(EntryRole::Ok);
    QPushButton& m_cancel = control<QPushButton>(EntryRole::Cancel);
};

FormTable entryForm();

} // namespace tolve

#pragma once

#include "storylist/StoryList.h"
#include "ui/FormDialog.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The entry dialog of the list editor: a display name and a story file,
// which "参照(&B)" picks through the story open dialog, starting in dataDir.
class StoryEntryDialog final : public FormDialog {
    Q_OBJECT
public:
    // The fields start with shown; screen must outlive the dialog.
    StoryEntryDialog(QWidget& owner, const StoryEntry& shown, const QString& dataDir, const Screen& screen);

    // The fields as they were confirmed by OK; nothing after Cancel, Esc or
    // the close box.
    std::optional<StoryEntry> ConfirmedEntry() const;

private:
    void Browse();

    const QString m_dataDir;
    QLabel& m_nameLabel;
    QLineEdit& m_name;
    QLabel& m_pathLabel;
    QLineEdit& m_path;
    QPushButton& m_browse;
    QPushButton& m_ok;
    QPushButton& m_cancel;
};

FormTable EntryForm();

#pragma once

#include "ui/FormDialog.h"

class QLineEdit;

// The entry dialog of the list editor: a display name and a story file.
class FmListReg final : public FormDialog {
    Q_OBJECT
public:
    explicit FmListReg(QWidget& owner);

    void SetFields(const QString& name, const QString& path);
    QString Name() const;
    QString Path() const;

    // 0 after OK, 1 after Cancel, Esc or the close box.
    int DialogResult() const { return ResultValue(); }

private:
    void Browse();

    QLineEdit& m_name;
    QLineEdit& m_path;
};

FormTable EntryForm();

#pragma once

#include "base/Settings.h"
#include "options/SettingsSaving.h"
#include "ui/FormDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <cstddef>
#include <optional>
#include <variant>

namespace tolve {

class FileCaches;
class Screen;

// What the menu works on: the story shown (none at startup), the settings as
// the options dialog shows them and what keeps those it confirms (saves
// them: savingSettingsTo), and the file the story list is kept in.
struct MenuContext final {
    QString storyPath;
    Settings settings;
    SettingsKeeper keepSettings;
    QString listPath;
};

// Show this story from this page: a story chosen through the file dialog or
// the list from its first page, or the story shown from its first page again.
struct ShowStoryAt final {
    QString path;
    qint64 pagePosition = 1;
    bool operator==(const ShowStoryAt&) const = default;
};
// Draw the page shown last again.
struct DrawPageAgain final {
    bool operator==(const DrawPageAgain&) const = default;
};
// End the viewer.
struct EndViewer final {
    bool operator==(const EndViewer&) const = default;
};
using MenuChoice = std::variant<ShowStoryAt, DrawPageAgain, EndViewer>;

// How the menu ended: what the reader chose, none when cancelled (ｷｬﾝｾﾙ, Esc,
// the close box), and the settings confirmed in the options dialog on the
// way, which the context's keeper was given as OK was pressed and which
// hold whatever the choice.
struct MenuOutcome final {
    std::optional<MenuChoice> choice;
    std::optional<Settings> settings;
};

// The roles of the menu's rows.
enum class MenuRole {
    ChooseFile,
    ChooseFromList,
    EditList,
    Options,
    StartAgain,
    DrawAgain,
    Cancel,
    End,
    Version,
    Platform,
    Picture,
};

// The viewer's menu: open another story through the file dialog or the
// story list, start the story again, draw the last page again, edit the
// list, change the options, cancel or end the viewer. A choice ends it
// Accepted; cancelling it ends it Rejected. It changes nothing itself (the
// list editor it opens writes the list): its caller keeps the settings and
// acts on what run() gives.
class MenuDialog final : public FormDialog {
    Q_OBJECT
public:
    // Loads the menu: scaled to the dialog font and placed next to owner.
    // The screen measures the menu and the dialogs it opens; it must
    // outlive the menu, as must files, the caches of the owner's run, which
    // its dialogs look up files through.
    MenuDialog(QWidget& owner, const MenuContext& context, const Screen& screen, FileCaches* files = nullptr);

    // Shows the menu modally: what the reader chose, no choice for a menu
    // cancelled.
    MenuOutcome run();

    // At startup no story is shown yet: nothing to start again, to draw
    // again or to go back to. "最初から(&S)", "再表示(&R)" and "ｷｬﾝｾﾙ" are
    // disabled, so a story chosen or the end is all the menu gives.
    void disableForStartup();

private:
    void chooseFile();
    void chooseFromList();
    void changeOptions();
    void choose(const MenuChoice& choice);

    MenuContext m_context;
    std::optional<MenuChoice> m_choice;
    std::optional<Settings> m_confirmedSettings;
    FileCaches* m_files = nullptr;
    QPushButton& m_chooseFile = control<QPushButton>(MenuRole::ChooseFile);
    QPushButton& m_chooseFromList = control<QPushButton>(MenuRole::ChooseFromList);
    QPushButton& m_editList = control<QPushButton>(MenuRole::EditList);
    QPushButton& m_options = control<QPushButton>(MenuRole::Options);
    QPushButton& m_startAgain = control<QPushButton>(MenuRole::StartAgain);
    QPushButton& m_drawAgain = control<QPushButton>(MenuRole::DrawAgain);
    QPushButton& m_cancel = control<QPushButton>(MenuRole::Cancel);
    QPushButton& m_end = control<QPushButton>(MenuRole::End);
    QLabel& m_version = control<QLabel>(MenuRole::Version);
    QLabel& m_platform = control<QLabel>(MenuRole::Platform);
    QLabel& m_picture = control<QLabel>(MenuRole::Picture);
};

} // namespace tolve

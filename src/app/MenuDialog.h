#pragma once

#include "base/Settings.h"
#include "ui/FormDialog.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <variant>

class FileCaches;
class QLabel;
class QPushButton;
class Screen;

// What the menu works on: the story shown (none at startup), the settings as
// the options dialog shows them, and the files the settings and the story
// list are kept in.
struct MenuContext final {
    QString storyPath;
    Settings settings;
    QString iniPath;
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
// way, already saved, which hold whatever the choice.
struct MenuOutcome final {
    std::optional<MenuChoice> choice;
    std::optional<Settings> settings;
};

// The viewer's menu: open another story through the file dialog or the
// story list, start the story again, draw the last page again, edit the
// list, change the options, cancel or end the viewer. A choice ends it
// Accepted; cancelling it ends it Rejected. It changes nothing itself: its
// caller acts on Outcome().
class MenuDialog final : public FormDialog {
    Q_OBJECT
public:
    // Loads the menu: scaled to the dialog font and placed next to owner.
    // The screen measures the menu and the dialogs it opens; it must
    // outlive the menu, as must files, the caches of the owner's run, which
    // its dialogs look up files through.
    MenuDialog(QWidget& owner, const MenuContext& context, const Screen& screen, FileCaches* files = nullptr);

    // What the reader chose; no choice for a menu cancelled or never shown.
    MenuOutcome outcome() const;

    // At startup no story is shown yet: nothing to start again, to draw
    // again or to go back to.
    void DisableForStartup();

private:
    // The rows of the menu's control table, in table order.
    enum class MenuRow : std::size_t {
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

    void ChooseFile();
    void ChooseFromList();
    void changeOptions();
    void choose(const MenuChoice& choice);

    MenuContext m_context;
    std::optional<MenuChoice> m_choice;
    std::optional<Settings> m_confirmedSettings;
    FileCaches* m_files = nullptr;
    QPushButton& m_chooseFile = ControlAt<QPushButton>(MenuRow::ChooseFile);
    QPushButton& m_chooseFromList = ControlAt<QPushButton>(MenuRow::ChooseFromList);
    QPushButton& m_editList = ControlAt<QPushButton>(MenuRow::EditList);
    QPushButton& m_options = ControlAt<QPushButton>(MenuRow::Options);
    QPushButton& m_startAgain = ControlAt<QPushButton>(MenuRow::StartAgain);
    QPushButton& m_drawAgain = ControlAt<QPushButton>(MenuRow::DrawAgain);
    QPushButton& m_cancel = ControlAt<QPushButton>(MenuRow::Cancel);
    QPushButton& m_end = ControlAt<QPushButton>(MenuRow::End);
    QLabel& m_version = ControlAt<QLabel>(MenuRow::Version);
    QLabel& m_platform = ControlAt<QLabel>(MenuRow::Platform);
    QLabel& m_picture = ControlAt<QLabel>(MenuRow::Picture);
};

// The menu shown modally next to owner (the viewer window); returns what
// the reader chose.
MenuOutcome showMenu(QWidget& owner, const MenuContext& context, const Screen& screen, FileCaches* files = nullptr);

// The menu at startup, before any story is shown: "最初から(&S)", "再表示(&R)"
// and "ｷｬﾝｾﾙ" are disabled, so a story chosen or the end is all it gives.
MenuOutcome showStartupMenu(
    QWidget& owner, const MenuContext& context, const Screen& screen, FileCaches* files = nullptr);

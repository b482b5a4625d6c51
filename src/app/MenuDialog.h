#pragma once

#include "ui/FormDialog.h"

#include <cstddef>

class FileCaches;
class QLabel;
class QPushButton;
class Screen;
struct ViewerState;

// What the viewer does once the menu has closed; the story and the page to
// draw the menu has already set in the state.
enum class MenuAnswer {
    Cancel = 0, // also the close box and Esc
    EndViewer = 1,
    DrawPage = 2, // the page at PagePos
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
// list, change the options, cancel or end the viewer. It sets StoryPath and
// PagePos itself and leaves the rest to its caller in Answer().
class MenuDialog final : public FormDialog {
    Q_OBJECT
public:
    // Loads the menu: scaled to the dialog font and placed next to owner.
    // The screen measures the menu and the dialogs it opens; it must
    // outlive the menu, as must files, the caches of the owner's run, which
    // its dialogs look up files through.
    MenuDialog(QWidget& owner, ViewerState& state, const Screen& screen, FileCaches* files = nullptr);

    MenuAnswer Answer() const { return static_cast<MenuAnswer>(result()); }

    // At startup no story is shown yet: nothing to start again, to draw
    // again or to go back to.
    void DisableForStartup();

private:
    void ChooseFile();
    void ChooseFromList();
    void ShowStory(const QString& path);
    void DrawFrom(qint64 pagePos);
    void Leave(MenuAnswer answer) { done(static_cast<int>(answer)); }

    ViewerState& m_state;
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

// A story the reader chose, through the file dialog, the list or a drop on
// the viewer window: it starts at its first page, even the one shown now.
// The caller then draws that page, as after MenuAnswer::DrawPage, and says
// so when the file is missing.
void ChooseStoryToShow(ViewerState& state, const QString& path);

// The menu shown modally next to owner (the viewer window); returns what
// the reader chose.
MenuAnswer ShowMenu(QWidget& owner, ViewerState& state, const Screen& screen, FileCaches* files = nullptr);

// The menu at startup, before any story is shown: "最初から(&S)", "再表示(&R)"
// and "ｷｬﾝｾﾙ" are disabled and the answer is not read; the reader's choice
// arrives through StoryPath.
void ShowStartupMenu(QWidget& owner, ViewerState& state, const Screen& screen, FileCaches* files = nullptr);

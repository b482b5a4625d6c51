#pragma once

#include "ui/FormDialog.h"

struct ViewerState;

// The viewer's menu: open another story through the file dialog or the
// story list, start the story again, draw the last page again, edit the
// list, change the options, cancel or end the viewer. It sets StoryPath and
// PagePos itself and leaves the rest to its caller in MenuResult: 0 cancel,
// 1 end the viewer, 2 draw the page at PagePos.
class FmButton final : public FormDialog {
    Q_OBJECT
public:
    // Loads the menu: scaled to the dialog font and placed next to owner.
    FmButton(QWidget& owner, ViewerState& state);

    int MenuResult() const { return ResultValue(); }

    // At startup no story is shown yet: nothing to start again, to draw
    // again or to go back to.
    void DisableForStartup();

private:
    void ChooseFile();
    void ChooseFromList();
    void ShowStory(const QString& path);
    void DrawFrom(qint64 pagePos);

    ViewerState& m_state;
};
